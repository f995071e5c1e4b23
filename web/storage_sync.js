// Linked into the web build (--js-library): what StorageSync::Committed() calls. The page
// (web/page.js) copies the data folder to IndexedDB; under node there is nothing to copy.
mergeInto(LibraryManager.library, {
  ck_storage_committed: function () {
    if (typeof Module['ckSyncSaves'] === 'function') Module['ckSyncSaves']();
  },
});
