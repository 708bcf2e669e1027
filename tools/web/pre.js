// The page's side of the game's runtime, run before the game starts: the environment the game
// reads, the player's folder in the browser's storage, and that folder saved to storage after
// every file the game's safe writer puts in place (its last step is a rename).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The data is preloaded at /data; player files go under /player, kept in IndexedDB.
  ENV.PENTACOVE_DATA = '/data';
  ENV.HOME = '/player';
  ENV.XDG_CONFIG_HOME = '/player/config';
  ENV.XDG_DATA_HOME = '/player/data';
  // The software renderer draws into a 2D canvas: the same pixels as the desktop, read back.
  ENV.SDL_RENDER_DRIVER = 'software';
  // The C library here starts with umask 0777, so that a file the game creates could not be
  // read again; a process on a desktop starts with 022.
  addOnPreMain(function () { _umask(0o022); });
  FS.mkdir('/player');
  FS.mount(IDBFS, {}, '/player');
  addRunDependency('player-files');
  FS.syncfs(true, function (error) {
    if (error) Module.storageUnavailable && Module.storageUnavailable(error);
    removeRunDependency('player-files');
  });
  var syncing = false, again = false;
  function syncPlayerFiles() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) Module.storageUnavailable && Module.storageUnavailable(error);
      if (again) { again = false; syncPlayerFiles(); }
      else if (Module.playerFilesSaved) Module.playerFilesSaved();
    });
  }
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf('/player/') === 0) setTimeout(syncPlayerFiles, 0);
  };
});
