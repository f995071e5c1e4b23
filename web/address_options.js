// The page's address may carry the game's options, one per &: index.html?--autoplay&--seed=3
// (a value may also follow as a part of its own: ?--seed&3). Only options that name no file:
// a link must not point the game at the save (a report written over it would set the
// player's progress aside). What is not taken (an option not in the list, a part that is
// not well-formed percent-encoding, and the values that belong to either) is dropped with
// a console warning, and the game starts with the rest. Its own --pre-js of the page, and
// loaded by the fuzz target fuzz/page_options_fuzzer.mjs under node.
var ckAddressOptions = ['--autoplay', '--seed', '--aim-error', '--wave', '--cards', '--card-policy', '--shop', '--ads'];

// The part decoded, or null when it is not well-formed (`%`, `%E0%A4%A`).
function ckDecodeAddressPart(part) {
  try {
    return decodeURIComponent(part.replace(/\+/g, ' '));
  } catch (error) {
    return null;
  }
}

function ckOptionsFromAddress(search) {
  // `start` is where the option being read begins in `taken`, while `keep` holds.
  var taken = [], keep = false, start = 0;
  String(search).slice(1).split('&').filter(Boolean).forEach(function (part) {
    var word = ckDecodeAddressPart(part);
    if (word === null) {
      // An option is dropped with its values; a value with its option, since half an
      // option would stop the game.
      if (keep && part.indexOf('--') !== 0) taken.length = start;
      keep = false;
      console.warn('page: a part of the address is not well-formed (' + JSON.stringify(part) + '); it is dropped' +
                   (part.indexOf('--') === 0 ? '' : ' with the option it follows'));
      return;
    }
    if (word.indexOf('--') === 0) {
      keep = ckAddressOptions.indexOf(word.split('=')[0]) >= 0;
      start = taken.length;
      if (!keep) console.warn('page: the option ' + JSON.stringify(word.split('=')[0]) + ' is not taken from the address');
    }
    if (keep) taken.push(word);
  });
  return taken;
}
