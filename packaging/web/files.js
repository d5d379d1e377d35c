// The page's file bar: the work folder lives in the browser (IndexedDB), so its files are
// brought in and taken out here. "Letöltés" saves the chosen .kod file or the solution
// store among the browser's downloads; "Feltöltés" copies files from the computer (a
// .kod file, a round page, a solution store) into the work folder, where the program's
// lists show them a moment later. A round page is best opened with Ctrl+O, which also
// imports it, or dropped on the window: the first file dropped is opened as Ctrl+O's
// (copied into the work folder, then imported or loaded), the others only copied in.
var TitkosirasFiles = {
  work: '/home/web_user/.local/share/titkosiras',
  store: 'megfejtések.txt',
  attach: function (loader, bar) {
    var list = bar.querySelector('#files-list');
    var download = bar.querySelector('#files-download');
    var upload = bar.querySelector('#files-upload');
    var input = bar.querySelector('#files-input');
    var self = this;
    function fs() { var m = loader.module(); return m && m.FS; }
    function names() {
      var FS = fs();
      if (!FS) return [];
      try {
        return FS.readdir(self.work).filter(function (n) {
          return /\.kod$/i.test(n) || n === self.store;
        }).sort(function (a, b) { return a.localeCompare(b, 'hu', { numeric: true }); });
      } catch (e) { return []; }
    }
    function refresh() {
      var chosen = list.value;
      var all = names();
      list.innerHTML = '';
      all.forEach(function (n) {
        var option = document.createElement('option');
        option.value = n; option.textContent = n;
        list.appendChild(option);
      });
      if (all.indexOf(chosen) >= 0) list.value = chosen;
      download.disabled = all.length === 0;
    }
    list.addEventListener('focus', refresh);
    list.addEventListener('mousedown', refresh);
    download.addEventListener('click', function () {
      var FS = fs(), name = list.value;
      if (!FS || !name) return;
      var data = FS.readFile(self.work + '/' + name);
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
    });
    upload.addEventListener('click', function () { input.value = ''; input.click(); });
    input.addEventListener('change', function () { copyIn(Array.from(input.files)); });
    // Before Qt's own listener on the canvas, which would take the file's bytes without
    // its name.
    window.addEventListener('dragover', function (event) {
      if (event.dataTransfer && Array.from(event.dataTransfer.types).indexOf('Files') >= 0) {
        event.preventDefault();
        event.stopImmediatePropagation();
        event.dataTransfer.dropEffect = 'copy';
      }
    }, true);
    window.addEventListener('drop', function (event) {
      var files = event.dataTransfer ? Array.from(event.dataTransfer.files) : [];
      if (files.length === 0) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      var module = loader.module(), FS = fs();
      if (!module || !FS) return;
      var first = files.shift();
      first.arrayBuffer().then(function (buffer) {
        var folder = '/tmp/titkosiras-picked';
        FS.mkdirTree(folder);
        var path = folder + '/' + first.name.replace(/[\/\\]/g, '_');
        FS.writeFile(path, new Uint8Array(buffer));
        module.ccall('titkosiras_open_dropped', null, ['string'], [path]);
        if (files.length) copyIn(files);
      });
    }, true);
    function copyIn(files) {
      var FS = fs();
      if (!FS) return;
      Promise.all(files.map(function (file) {
        return file.arrayBuffer().then(function (buffer) { return { name: file.name, data: new Uint8Array(buffer) }; });
      })).then(function (read) {
        read.forEach(function (f) {
          var path = self.work + '/' + f.name.replace(/[\/\\]/g, '_');
          var exists = FS.analyzePath(path).exists;
          if (exists && !window.confirm('A munkamappában már van „' + f.name + '”. Lecseréled a feltöltöttre?'))
            return;
          FS.writeFile(path, f.data);
        });
        loader.module().titkosirasMerge(false, function (error) {
          if (error) window.alert('A feltöltött fájlokat a böngésző nem tudta eltárolni: ' + error);
          refresh();
        });
      });
    }
    refresh();
  },
};
