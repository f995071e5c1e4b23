// The page's side of the game (--pre-js of the page build): the data folder on IndexedDB,
// loaded before main opens the save and copied back after every committed write; a
// message when the game stops; and the hooks the browser test reads. (SDL resumes the
// sound on the first tap itself.)

// The options in the page's address (address_options.js, the --pre-js before this one).
if (!Module['arguments'] && location.search.length > 1) Module['arguments'] = ckOptionsFromAddress(location.search);

// The save and settings.ini live in /save (the data and config folders point there).
var ckSaveFolder = '/save';
var ckSync = { running: false, again: false, copies: 0, failed: null };

Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  FS.mkdir(ckSaveFolder);
  FS.mount(IDBFS, {}, ckSaveFolder);
  ENV['XDG_DATA_HOME'] = ckSaveFolder;
  ENV['XDG_CONFIG_HOME'] = ckSaveFolder;
  addRunDependency('ck-saves');
  FS.syncfs(true, function (error) {
    if (error) {
      ckSync.failed = String(error);
      console.warn('saves: the browser keeps no saved game here (' + error + '); this visit is not saved');
      ckShowNotice('This browser does not keep the game\'s progress (private window?). Playing without saving.');
    }
    removeRunDependency('ck-saves');
  });
});

// One copy at a time; a write during a copy gets one more copy right after it.
Module['ckSyncSaves'] = function () {
  if (ckSync.failed) return;
  if (ckSync.running) {
    ckSync.again = true;
    return;
  }
  ckSync.running = true;
  FS.syncfs(false, function (error) {
    ckSync.running = false;
    ckSync.copies++;
    if (error) console.warn('saves: cannot copy the save to the browser\'s storage (' + error + ')');
    if (ckSync.again) {
      ckSync.again = false;
      Module['ckSyncSaves']();
    }
  });
};
// True while a committed write is not yet in IndexedDB.
Module['ckSavesPending'] = function () {
  return ckSync.running || ckSync.again;
};

// Leaving the page: one last copy (the log and the outbox change between commits too).
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && Module['calledRun']) Module['ckSyncSaves']();
});

// What the screen shows, as the widget tree (null before the window opens).
Module['ckWidgets'] = function () {
  var text = UTF8ToString(Module['_ck_widget_tree']());
  return text ? JSON.parse(text) : null;
};

Module['ckEnded'] = function () {
  ckShowNotice('The game has ended. Reload the page to play again.');
};
Module['onAbort'] = function (what) {
  ckShowNotice('The game stopped because of an error (' + what + '). Reload the page to play again.');
};
