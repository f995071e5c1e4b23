// Linked into the web build (--js-library): what FileTransfer (platform/services) calls.
// The page (web/app_shell.js) hands files over and picks them; under node there is no page,
// so nothing is offered.
mergeInto(LibraryManager.library, {
  ck_file_transfer_available: function () {
    return typeof Module['ckPickFile'] === 'function' ? 1 : 0;
  },
  ck_offer_file: function (name, text) {
    if (Module['ckOfferFile']) Module['ckOfferFile'](UTF8ToString(name), UTF8ToString(text));
  },
  ck_pick_file: function () {
    if (Module['ckPickFile']) Module['ckPickFile']();
  },
  ck_restart: function () {
    if (Module['ckRestart']) Module['ckRestart']();
  },
});
