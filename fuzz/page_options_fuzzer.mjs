// Fuzz target for the page's option reader (web/address_options.js), under node: the
// address after "?" is anything a link may hold. Whatever it is, the reader must return
// (never throw: the page would hang before the game starts), and take only the listed
// options, each followed only by its own values, every word one decoded part of the address.
//   node fuzz/page_options_fuzzer.mjs --replay DIR           the kept inputs (the tests)
//   node fuzz/page_options_fuzzer.mjs CORPUS SECONDS PREFIX  mutates the corpus for SECONDS;
//                                                            a fault's input goes to PREFIX<hash>
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const source = join(dirname(fileURLToPath(import.meta.url)), '..', 'web', 'address_options.js');
const reader = {
  console: { warn() {} },
};
vm.runInNewContext(readFileSync(source, 'utf8'), reader, { filename: source });

function decoded(part) {
  try {
    return decodeURIComponent(part.replace(/\+/g, ' '));
  } catch {
    return null;
  }
}

// Why the reader's answer for this address is wrong, or null.
function fault(search) {
  let taken;
  try {
    taken = reader.ckOptionsFromAddress(search);
  } catch (error) {
    return 'threw ' + error;
  }
  if (!Array.isArray(taken) || !taken.every((word) => typeof word === 'string')) return 'not a list of words';
  if (taken.length && taken[0].indexOf('--') !== 0) return 'a value before any option: ' + JSON.stringify(taken[0]);
  const parts = search.slice(1).split('&').map(decoded);
  for (const word of taken) {
    if (word.indexOf('--') === 0 && !reader.ckAddressOptions.includes(word.split('=')[0]))
      return 'took ' + JSON.stringify(word);
    if (!parts.includes(word)) return 'made up ' + JSON.stringify(word);
  }
  return null;
}

function check(bytes, where) {
  const search = '?' + Buffer.from(bytes).toString('latin1');
  const why = fault(search);
  if (why) console.error(`page_options: ${where}: ${JSON.stringify(search)}: ${why}`);
  return why;
}

const inputs = (folder) => readdirSync(folder).map((name) => readFileSync(join(folder, name)));

if (process.argv[2] === '--replay') {
  const kept = inputs(process.argv[3]);
  const faults = kept.filter((bytes, i) => check(bytes, 'kept input ' + i)).length;
  console.log(`page_options: ${kept.length} kept inputs, ${faults} faults`);
  process.exit(faults ? 1 : 0);
}

const [corpus, seconds, prefix] = process.argv.slice(2);
const pool = inputs(corpus).map((bytes) => [...bytes]);
if (!pool.length) pool.push([]);
// Seeded, so a run can be repeated: SEED in the environment.
let state = Number(process.env.SEED || 1) >>> 0 || 1;
const random = (n) => {
  state ^= state << 13;
  state ^= state >>> 17;
  state ^= state << 5;
  return (state >>> 0) % n;
};
const pieces = ['%', '%E0', '%A4', '%A', '%C3%A9', '%F0%9F%8E%AF', '%ZZ', '%2D%2D', '%26', '%3D', '&', '=', '+', '--',
                '--seed', '--save', '--report', '--autoplay', '--cards', '3', 'FireArrows', '\u00ff', ' ', '%00'];
function mutate(bytes) {
  const out = bytes.slice();
  for (let edits = 1 + random(4); edits > 0; --edits) {
    const at = random(out.length + 1);
    const choice = random(4);
    if (choice === 0 && out.length) out.splice(at, 1 + random(3));
    else if (choice === 1) out.splice(at, 0, random(256));
    else if (choice === 2) out.splice(at, 0, ...Buffer.from(pieces[random(pieces.length)], 'latin1'));
    else out.splice(at, 0, ...pool[random(pool.length)].slice(0, 16));
  }
  return out.slice(0, 4096);
}

const end = Date.now() + Number(seconds || 60) * 1000;
let runs = 0;
while (Date.now() < end) {
  for (let i = 0; i < 1000; ++i, ++runs) {
    const input = mutate(pool[random(pool.length)]);
    if (check(input, 'run ' + runs)) {
      const file = prefix + createHash('sha1').update(Buffer.from(input)).digest('hex');
      mkdirSync(dirname(file), { recursive: true });
      writeFileSync(file, Buffer.from(input));
      console.log(`stat::number_of_executed_units: ${runs}`);
      process.exit(1);
    }
    if (random(64) === 0 && pool.length < 1000) pool.push(input);
  }
}
console.log(`stat::number_of_executed_units: ${runs}`);
