// The page as an app on the phone (--pre-js of the page build, after page.js): the service
// worker that keeps it for offline starts, the browser's install offer on the start
// screen, the screen kept on while a run plays, the game paused and silent while the page
// is hidden, the sound brought back after a call, storage the browser keeps, the safe
// areas around a notch, and the progress file the Settings screen exports and imports.
// The game tells the page what it shows through Module.ckPlayState (window_host_web.cpp).

var ckApp = {
  runInPlay: false,    // a run is playing (no pause menu, cards or end screen over it)
  startScreen: false,  // the start screen shows, with nothing over it
  installOffer: null,  // the browser's deferred install prompt, where it offers one
  wakeLock: null,      // the screen wake lock's sentinel while held
  wakeLockAsked: false,
  away: false,         // hidden or left: the game was told, the sound is suspended
};

// Offline starts: the worker caches this build (web/service_worker.js). Registered once the
// game runs, so a first visit's downloads are not slowed by the worker's own.
function ckRegisterWorker() {
  if (!('serviceWorker' in navigator)) {
    console.log('offline: this browser has no service workers (or the page is not on https or localhost)');
    return;
  }
  navigator.serviceWorker.register('sw.js').then(function (registration) {
    console.log('offline: the service worker is registered for ' + registration.scope);
  }, function (error) {
    console.warn('offline: no service worker (' + error.message + '); the game needs the network to start');
  });
}

// Saves in IndexedDB survive the browser's clean-ups only in persistent storage; the
// browser decides (an installed app usually gets it), asked again once installed.
function ckAskPersistentStorage() {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persisted().then(function (already) {
    return already || navigator.storage.persist();
  }).then(function (granted) {
    console.log('saves: storage is ' + (granted ? 'persistent' : 'best-effort (the browser may clear it when short of space)'));
  }, function () {});
}

// The install offer: the browser's own prompt, behind a button on the start screen.
window.addEventListener('beforeinstallprompt', function (event) {
  event.preventDefault();
  ckApp.installOffer = event;
  ckShowInstall();
});
window.addEventListener('appinstalled', function () {
  ckApp.installOffer = null;
  ckShowInstall();
  ckAskPersistentStorage();
});
function ckShowInstall() {
  var button = document.getElementById('install');
  if (button) button.style.display = ckApp.installOffer && ckApp.startScreen && !ckApp.away ? 'block' : 'none';
}
document.getElementById('install').addEventListener('click', function () {
  var offer = ckApp.installOffer;
  if (!offer) return;
  ckApp.installOffer = null;  // a prompt is shown once
  ckShowInstall();
  offer.prompt();
  offer.userChoice.then(function (choice) { console.log('install: ' + choice.outcome); }, function () {});
});

// The screen stays on while a run plays and the page shows; released otherwise. The
// browser takes the lock back by itself when the page hides.
function ckUpdateWakeLock() {
  var wanted = ckApp.runInPlay && !ckApp.away && document.visibilityState === 'visible';
  if (wanted && !ckApp.wakeLock && !ckApp.wakeLockAsked && navigator.wakeLock) {
    ckApp.wakeLockAsked = true;
    navigator.wakeLock.request('screen').then(function (sentinel) {
      ckApp.wakeLockAsked = false;
      ckApp.wakeLock = sentinel;
      sentinel.addEventListener('release', function () {
        if (ckApp.wakeLock === sentinel) ckApp.wakeLock = null;
      });
      ckUpdateWakeLock();  // the run may have stopped meanwhile
    }, function (error) {
      ckApp.wakeLockAsked = false;
      console.log('screen: not kept on (' + error.message + ')');
    });
  } else if (!wanted && ckApp.wakeLock) {
    var sentinel = ckApp.wakeLock;
    ckApp.wakeLock = null;
    sentinel.release().catch(function () {});
  }
}

// Called by the game (window_host_web.cpp) whenever what it shows changes.
Module['ckPlayState'] = function (runInPlay, startScreen) {
  ckApp.runInPlay = !!runInPlay;
  ckApp.startScreen = !!startScreen;
  ckUpdateWakeLock();
  ckShowInstall();
};

function ckAudio() {
  return Module['SDL2'] && Module['SDL2'].audioContext;
}

// Hidden (another app, the lock screen, a call) or left: the game pauses a run under its
// pause menu and stops the sound at once, through the path a desktop window takes when
// it loses focus; coming back resumes only the sound, the run waits for Resume.
function ckPageAway() {
  if (ckApp.away) return;
  ckApp.away = true;
  if (Module['calledRun'] && Module['_ck_page_shown']) Module['_ck_page_shown'](0);
  var audio = ckAudio();
  if (audio && audio.state === 'running') audio.suspend().catch(function () {});
  ckUpdateWakeLock();
  ckShowInstall();
  if (Module['calledRun'] && Module['ckSyncSaves']) Module['ckSyncSaves']();
}
function ckPageBack() {
  if (document.visibilityState !== 'visible') return;
  if (ckApp.away) {
    ckApp.away = false;
    if (Module['calledRun'] && Module['_ck_page_shown']) Module['_ck_page_shown'](1);
  }
  ckResumeAudio();
  ckUpdateWakeLock();
  ckShowInstall();
}
// After a call the browser leaves the sound suspended (iOS: "interrupted"); it may only
// start again on a tap, so every tap tries while it is not running.
function ckResumeAudio() {
  var audio = ckAudio();
  if (audio && !ckApp.away && audio.state !== 'running' && audio.state !== 'closed') audio.resume().catch(function () {});
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') ckPageAway(); else ckPageBack();
});
window.addEventListener('pagehide', ckPageAway);
window.addEventListener('pageshow', ckPageBack);
window.addEventListener('focus', ckResumeAudio);
['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
  document.addEventListener(name, ckResumeAudio, true);
});

// The safe areas in CSS pixels (top, right, bottom, left), from env(safe-area-inset-*):
// read when the page's size or orientation changes, and given to the game every frame.
var ckSafeArea = null;
function ckMeasureSafeArea() {
  var probe = document.getElementById('safe-area');
  var style = probe && getComputedStyle(probe);
  ckSafeArea = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].map(function (side) {
    return style ? parseFloat(style[side]) || 0 : 0;
  });
}
window.addEventListener('resize', function () { ckSafeArea = null; });
window.addEventListener('orientationchange', function () { ckSafeArea = null; });
Module['ckSafeArea'] = function () {
  if (!ckSafeArea) ckMeasureSafeArea();
  return ckSafeArea;
};

// The progress file: handed to the player (a download, or the phone's share sheet where it
// takes files), and picked from the phone's files for an import.
Module['ckOfferFile'] = function (name, text) {
  var file = new File([text], name, { type: 'application/json' });
  var download = function () {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  };
  if (navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
    navigator.share({ files: [file], title: 'Crossbow Keep progress' }).catch(function (error) {
      if (error.name !== 'AbortError') download();
    });
  } else {
    download();
  }
};
var ckLargestImport = 65536;  // a progress file is a few hundred bytes; a larger one is not ours
Module['ckPickFile'] = function () {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.json,application/json';
  input.addEventListener('change', function () {
    var file = input.files && input.files[0];
    if (!file) return;
    var reader = new FileReader();
    reader.onload = function () {
      var bytes = new Uint8Array(reader.result);
      if (bytes.length > ckLargestImport) bytes = bytes.subarray(0, ckLargestImport + 1);  // still refused as too long
      Module['ccall']('ck_file_picked', null, ['array', 'number'], [bytes, bytes.length]);
    };
    reader.readAsArrayBuffer(file);
  });
  input.click();
};
// An imported save is played from a fresh start, once it is in IndexedDB.
Module['ckRestart'] = function () {
  var reloadWhenSaved = function () {
    if (Module['ckSavesPending'] && Module['ckSavesPending']()) setTimeout(reloadWhenSaved, 50);
    else location.reload();
  };
  reloadWhenSaved();
};

Module['postRun'] = [].concat(Module['postRun'] || []);
Module['postRun'].push(function () {
  ckRegisterWorker();
  ckAskPersistentStorage();
});

// For tests: whether the screen is being kept on now.
Module['ckScreenKeptOn'] = function () {
  return !!ckApp.wakeLock && !ckApp.wakeLock.released;
};
