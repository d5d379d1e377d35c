// Runs before the program: the user's home, which holds the work folder, is kept in the
// browser's IndexedDB. Its stored copy is read into memory before main() starts; the
// program stores it back after each save (ui/platform/PlatformWasm.cpp).
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
    var home = '/home/web_user';
    FS.mkdirTree(home);
    FS.mount(IDBFS, {}, home);
    addRunDependency('titkosiras-idbfs');
    FS.syncfs(true, function(error) {
        if (error)
            console.error('titkosiras: IndexedDB: ' + error);
        removeRunDependency('titkosiras-idbfs');
    });
});
