// The page's side of the game's runtime, run before the game starts: the environment the game
// reads, and the player's folder /player kept in the browser's storage one file at a time.
//
// Several tabs of the game may be open on one storage. Each loads the folder once, at start; a
// file the game's safe writer puts in place (its last step is a rename) is then written to
// storage alone, never the whole folder, so a save in one tab leaves every other file as the
// other tabs saved it, and nothing is ever deleted from storage. Best times are merged with
// the copy in storage (the best of both) in the same transaction. A save is also written at
// once, synchronously, to a journal in localStorage, until storage has it: a tab that closes
// right after a save (the settings saved as the page goes away) loses nothing, and the next
// tab to start finishes the save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The data is preloaded at /data; player files go under /player, kept in IndexedDB.
  ENV.PENTACOVE_DATA = '/data';
  ENV.HOME = '/player';
  ENV.XDG_CONFIG_HOME = '/player/config';
  ENV.XDG_DATA_HOME = '/player/data';
  // The software renderer draws into a 2D canvas: the same pixels as the desktop, read back.
  ENV.SDL_RENDER_DRIVER = 'software';
  // SDL's own yields to the page (in its pause and after every picture) are off: the game
  // yields once a frame in its own pauses, the only functions the asynchronous transform
  // keeps (cmake/Web.cmake).
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
  // The game's window is its 320x240 picture, whatever the devicePixelRatio: the page scales
  // it (a high-DPI window would make the canvas larger than the picture drawn into its corner).
  ENV.SDL12COMPAT_HIGHDPI = '0';
  // The C library here starts with umask 0777, so that a file the game creates could not be
  // read again; a process on a desktop starts with 022.
  addOnPreMain(function () { _umask(0o022); });
  FS.mkdir('/player');
  // The storage is the one IDBFS made (its database, store and records): the files players
  // kept before stay theirs. IDBFS's own way back to storage, a sync of the whole folder, is
  // never taken: the C library's fsync would take it (the safe writer syncs every save).
  var playerStorage = Object.assign({}, IDBFS, {
    syncfs: function (mount, populate, callback) {
      if (populate) IDBFS.syncfs(mount, populate, callback);
      else callback(null);
    },
  });
  FS.mount(playerStorage, {}, '/player');
  addRunDependency('player-files');
  FS.syncfs(true, function (error) {
    if (error) storageUnavailable(error);
    removeRunDependency('player-files');
  });
  // Saves that a tab closed too soon to finish are finished first, before the game reads.
  addOnPreMain(finishJournalledSaves);
  addOnPostRun(fetchLaterData);
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf('/player/') === 0) keepPlayerFile(to);
  };
});

var JOURNAL = 'pentacove-save:';
var savesUnderway = 0;

function storageUnavailable(error) {
  if (Module.storageUnavailable) Module.storageUnavailable(error);
}

// Best times, the day's record and the furthest room are merged (the game says which files);
// any other file is the latest save of it.
function fileMerges(path) {
  return ccall('pentacoveFileMerges', 'number', ['string'], [path]) === 1;
}

function mergedWithKept(path, kept, saved) {
  if (!fileMerges(path)) return saved;
  var decoder = new TextDecoder();
  var text = ccall('pentacoveMergePlayerFile', 'string', ['string', 'string', 'string'],
                   [path, decoder.decode(kept), decoder.decode(saved)]);
  return new TextEncoder().encode(text);
}

function sameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (var i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

function journal(path, stamp, contents, mode) {
  try {
    localStorage.setItem(JOURNAL + path, JSON.stringify(
      { stamp: stamp, mode: mode, contents: String.fromCharCode.apply(null, contents) }));
  } catch (error) { /* no localStorage: the save goes to storage only */ }
}

function unjournal(path, stamp) {
  try {
    var entry = JSON.parse(localStorage.getItem(JOURNAL + path));
    if (entry && entry.stamp === stamp) localStorage.removeItem(JOURNAL + path);
  } catch (error) { /* nothing journalled */ }
}

// The folders from /player down to the file's, as storage records (loading makes them first).
function folderRecords(path) {
  var records = [], parts = path.split('/');
  for (var i = 3; i < parts.length; i++) {
    var folder = parts.slice(0, i).join('/');
    records.push([folder, { timestamp: FS.stat(folder).mtime, mode: FS.stat(folder).mode }]);
  }
  return records;
}

// Writes the one file `path` of /player to storage, merged with what storage holds.
function keepPlayerFile(path) {
  var contents = FS.readFile(path), mode = FS.stat(path).mode, stamp = Date.now();
  journal(path, stamp, contents, mode);
  savesUnderway++;
  IDBFS.getDB('/player', function (error, db) {
    if (error) return saveFinished(error);
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      folderRecords(path).forEach(function (record) { store.put(record[1], record[0]); });
      store.get(path).onsuccess = function (event) {
        var kept = event.target.result;
        var merged = kept ? mergedWithKept(path, kept.contents, contents) : contents;
        store.put({ timestamp: new Date(stamp), mode: mode, contents: merged }, path);
        // This tab sees what the other tabs kept too.
        if (!sameBytes(merged, contents)) FS.writeFile(path, merged);
      };
      transaction.oncomplete = function () { unjournal(path, stamp); saveFinished(null); };
      transaction.onerror = function (event) { event.preventDefault(); saveFinished(transaction.error); };
    } catch (thrown) {
      saveFinished(thrown);
    }
  });
}

function saveFinished(error) {
  savesUnderway--;
  if (error) storageUnavailable(error);
  else if (!savesUnderway && Module.playerFilesSaved) Module.playerFilesSaved();
}

// Each journalled save newer than the copy loaded (best times: merged with it) is put in the
// folder and written to storage again.
function finishJournalledSaves() {
  var paths = [];
  try {
    for (var i = 0; i < localStorage.length; i++)
      if (localStorage.key(i).indexOf(JOURNAL) === 0) paths.push(localStorage.key(i).slice(JOURNAL.length));
  } catch (error) { return; }
  paths.forEach(function (path) {
    var entry;
    try { entry = JSON.parse(localStorage.getItem(JOURNAL + path)); } catch (error) { entry = null; }
    if (!entry || typeof entry.contents !== 'string' || path.indexOf('/player/') !== 0 ||
        path.indexOf('/../') >= 0) {
      localStorage.removeItem(JOURNAL + path);
      return;
    }
    var saved = Uint8Array.from(entry.contents, function (c) { return c.charCodeAt(0) & 255; });
    var loaded = FS.analyzePath(path);
    var contents = saved;
    if (loaded.exists) {
      var kept = FS.readFile(path);
      if (fileMerges(path)) contents = mergedWithKept(path, kept, saved);
      else if (FS.stat(path).mtime.getTime() >= entry.stamp) contents = kept;
    }
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, contents);
    if (typeof entry.mode === 'number') FS.chmod(path, entry.mode & 0o777);
    localStorage.removeItem(JOURNAL + path);
    keepPlayerFile(path);
  });
}

// The tunes, the sounds of later screens and the hint books are not in the preloaded data: the
// page fetches them itself into /data, whatever their names and format, two at once. The
// build lists them in later.json, fetched once the page is ready, in three parts: the first
// (the title's tune) at once, while the player is on the plate and the intro plays; the rest
// once the title is up (the game says so: Module.titleShown); the books from when the game
// enters its first room, that room's first, then in room order. A file the game asks for
// before it is here is fetched next. The game asks each frame whether the file it waits for is
// still on its way (Module.dataFileOnItsWay, src/app/PageHooks.cpp): a tune asked for
// meanwhile starts when it comes, a sound not here is not played, and a hint says "thinking"
// until the room's book is here.
var later = { lists: null, thenWanted: false, booksWanted: false, failed: false, state: {},
  wanted: [], running: 0 };

function fetchLaterData() {
  fetch('later.json').then(function (reply) {
    if (!reply.ok) throw new Error(reply.status + ' ' + reply.statusText);
    return reply.json();
  }).then(function (lists) {
    later.lists = lists;
    lists.first.concat(lists.then, lists.books).forEach(function (name) {
      later.state[name] = 'waiting';
    });
    later.wanted.forEach(wantedNow);
    fetchMoreData();
  }).catch(function (error) {
    later.failed = true;
    err('pentacove: later.json could not be fetched (' + error.message + ')');
  });
}

// A file asked for: the game is past the title, and in a room if it is a book.
function wantedNow(name) {
  later.thenWanted = true;
  if (later.lists.books.indexOf(name) >= 0) later.booksWanted = true;
}

Module.titleShown = function () {
  later.thenWanted = true;
  if (later.lists) fetchMoreData();
};

Module.dataFileOnItsWay = function (path) {
  var name = path.replace(/^\.\//, '');
  if (!later.lists) {
    if (later.failed) return 0;
    if (later.wanted.indexOf(name) < 0) later.wanted.push(name);
    return 1;
  }
  var state = later.state[name];
  if (state !== 'waiting' && state !== 'fetching') return 0;
  wantedNow(name);
  if (later.wanted[0] !== name) later.wanted.unshift(name);
  fetchMoreData();
  return 1;
};

function fetchMoreData() {
  while (later.running < 2) {
    var lists = later.lists;
    var queue = later.wanted.concat(lists.first, later.thenWanted ? lists.then : [],
      later.booksWanted ? lists.books : []);
    var name = queue.find(function (file) { return later.state[file] === 'waiting'; });
    if (!name) return;
    later.state[name] = 'fetching';
    later.running++;
    fetchDataFile(name);
  }
}

function fetchDataFile(name) {
  fetch(name).then(function (reply) {
    if (!reply.ok) throw new Error(reply.status + ' ' + reply.statusText);
    return reply.arrayBuffer();
  }).then(function (contents) {
    // Written whole between two frames: the game never sees half a file.
    var path = '/data/' + name;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, new Uint8Array(contents));
    later.state[name] = 'here';
  }).catch(function (error) {
    later.state[name] = 'failed';
    err('pentacove: ' + name + ' could not be fetched (' + error.message + ')');
  }).then(function () {
    later.running--;
    fetchMoreData();
  });
}
