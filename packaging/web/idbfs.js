// Runs before the program: the user's home, which holds the work folder, is kept in the
// browser's IndexedDB. Its stored copy is read into memory before main() starts; the
// program stores its files back itself once they are complete, merging file by file
// (ui/platform/PlatformWasm.cpp), so that two tabs keep each other's files.

// Merges the in-memory home and IndexedDB file by file: what is newer on one side goes
// to the other (fromStore: from IndexedDB into memory), and nothing is removed, so that
// what another tab stored stays. FS.syncfs would make one side a copy of the other.
Module['titkosirasMerge'] = function(fromStore, callback) {
    var mount = FS.lookupPath('/home/web_user').node.mount;
    IDBFS.getLocalSet(mount, function(error, local) {
        if (error) return callback(error);
        IDBFS.getRemoteSet(mount, function(error, remote) {
            if (error) return callback(error);
            var src = fromStore ? remote : local;
            var dst = fromStore ? local : remote;
            // reconcile copies what differs and removes what src lacks: it is given src's
            // newer entries, and dst's own for the rest.
            var merged = { type: src.type, db: src.db, entries: {} };
            Object.keys(src.entries).forEach(function(key) {
                var other = dst.entries[key];
                if (!other || src.entries[key].timestamp.getTime() > other.timestamp.getTime())
                    merged.entries[key] = src.entries[key];
            });
            Object.keys(dst.entries).forEach(function(key) {
                if (!merged.entries[key])
                    merged.entries[key] = dst.entries[key];
            });
            IDBFS.reconcile(merged, dst, callback);
        });
    });
};

Module['preRun'] = [].concat(Module['preRun'] || [], function() {
    var home = '/home/web_user';
    // A file's fsync (QSaveFile's, before its rename) would copy the whole home to
    // IndexedDB: the half-written temporary file with it, and without what another tab
    // stored meanwhile. So the one syncfs that runs is this first read.
    var wholeSync = IDBFS.syncfs;
    IDBFS.syncfs = function(mount, populate, callback) {
        if (populate)
            return wholeSync(mount, populate, callback);
        callback(null);
    };
    FS.mkdirTree(home);
    FS.mount(IDBFS, {}, home);
    addRunDependency('titkosiras-idbfs');
    FS.syncfs(true, function(error) {
        if (error)
            console.error('titkosiras: IndexedDB: ' + error);
        removeRunDependency('titkosiras-idbfs');
    });
});
