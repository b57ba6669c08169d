// The browser half of WebArt (linked with --js-library). Each atlas page is drawn by the
// browser from its art's SVG sources (atlas-GROUP.svg beside the page, packed by
// app/web/packart.mjs: the sprites' own SVGs nested in the index's layout) into a canvas at
// the scale the screen wants, then uploaded straight into the bound WebGL texture. A page
// that sets Module.art = 'png' (the build's release-png), or ?art=png in the page's address,
// has the build's PNG pages fetched and decoded instead, as the desktop does (the browser
// test and the benchmark compare the two). Names the browser reads are quoted: the closure
// step renames every other property.
mergeInto(LibraryManager.library, {
    $FarmArt: {
        pages: [],  // by page number: {state: 0 on its way, 1 ready, -1 failed; picture; width; height}
        vector: function() {
            return !(Module['art'] === 'png' || /[?&]art=png(&|$)/.test(location.search));
        },

        decodePng: function(response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            return response.blob().then(function(blob) {
                return createImageBitmap(
                    blob, {'premultiplyAlpha': 'premultiply', 'colorSpaceConversion': 'none'});
            });
        },

        // The page's picture, decoded by the browser; drawn at any size, it stays sharp.
        loadSvg: function(text) {
            var url = URL.createObjectURL(new Blob([text], {'type': 'image/svg+xml'}));
            var image = new Image();
            // Loaded, not decoded: decoding would draw it once at its own size for nothing.
            return new Promise(function(done, fail) {
                image.onload = function() {
                    URL.revokeObjectURL(url);
                    done(image);
                };
                image.onerror = function() {
                    URL.revokeObjectURL(url);
                    fail(new Error('not a picture'));
                };
                image.src = url;
            });
        },

        // A page's SVG picture, fetched and loaded: {rects: its sprites' [x, y, w, h], image}.
        loadPage: function(name) {
            return fetch(name)
                .then(function(response) {
                    if (!response.ok) throw new Error('HTTP ' + response.status);
                    return response.text();
                })
                .then(function(text) {
                    var listed = (/data-sprites="([^"]*)"/.exec(text) || ['', ''])[1];
                    var rects = listed ? listed.split(',').map(function(r) { return r.split(' ').map(Number); }) : [];
                    return FarmArt.loadSvg(text).then(function(image) { return {rects: rects, image: image}; });
                });
        },

        // The title's pages are asked for as soon as the game's script runs, while its wasm is
        // still on its way, so that the first frame does not wait for them: index.html names
        // them (Module.firstArt), and the browser test checks they are what the title draws.
        early: {},
        loadFirstArt: function() {
            if (!FarmArt.vector()) return;
            (Module['firstArt'] || []).forEach(function(name) {
                var loading = FarmArt.loadPage(name);
                loading.catch(function() {});  // told when the game asks for it
                FarmArt.early[name] = loading;
            });
        },

        // The page, `width` x `height` in the index, drawn `scale` times larger. Each sprite's
        // edge pixels are stretched into the padding around it, as the build does with its
        // pages, so that filtering at a sprite's border never reaches into empty page.
        drawPage: function(source, width, height, scale) {
            var canvas = document.createElement('canvas');
            canvas.width = Math.max(1, Math.round(width * scale));
            canvas.height = Math.max(1, Math.round(height * scale));
            var sx = canvas.width / width, sy = canvas.height / height;
            // Kept in memory, not on the GPU: its edges are read back below, and copies of a
            // GPU canvas onto itself would each cost the whole page.
            var context = canvas.getContext('2d', {'willReadFrequently': true});
            context.drawImage(source.image, 0, 0, canvas.width, canvas.height);
            var pad = Math.floor(2 * Math.min(sx, sy));  // the build leaves 2 index pixels, shared by neighbours
            source.rects.forEach(function(r) {
                if (r.length !== 4) return;
                var x0 = Math.round(r[0] * sx), y0 = Math.round(r[1] * sy);
                var w = Math.round((r[0] + r[2]) * sx) - x0, h = Math.round((r[1] + r[3]) * sy) - y0;
                if (w > 0 && h > 0 && pad > 0) FarmArt.stretchEdges(context, x0, y0, w, h, pad);
            });
            return canvas;
        },

        // Copies the rectangle's outermost pixels `pad` times outwards, the sides first, so that
        // the rows above and below take the corners along.
        stretchEdges: function(context, x, y, w, h, pad) {
            var left = context.getImageData(x, y, 1, h), right = context.getImageData(x + w - 1, y, 1, h);
            for (var k = 1; k <= pad; k++) {
                context.putImageData(left, x - k, y);
                context.putImageData(right, x + w - 1 + k, y);
            }
            var top = context.getImageData(x - pad, y, w + 2 * pad, 1);
            var bottom = context.getImageData(x - pad, y + h - 1, w + 2 * pad, 1);
            for (var k = 1; k <= pad; k++) {
                context.putImageData(top, x - pad, y - k);
                context.putImageData(bottom, x - pad, y + h - 1 + k);
            }
        },

        // The page's picture is let go, uploaded or not.
        drop: function(page) {
            var entry = FarmArt.pages[page];
            var picture = entry && entry.picture;
            if (picture && picture.close) picture.close();
            else if (picture) picture.width = picture.height = 0;  // a canvas gives its memory back
            FarmArt.pages[page] = null;
        },
    },

    $FarmArt__postset: 'FarmArt.loadFirstArt();',

    farm_art_vector__deps: ['$FarmArt'],
    farm_art_vector: function() {
        return FarmArt.vector() ? 1 : 0;
    },

    farm_art_fetch__deps: ['$FarmArt'],
    farm_art_fetch: function(page, url, width, height, scale) {
        var art = FarmArt;
        art.drop(page);
        var entry = {state: 0, picture: null, width: 0, height: 0};
        art.pages[page] = entry;
        var name = UTF8ToString(url);
        var picture;
        if (art.vector()) {
            name = name.replace(/\.png$/, '.svg');
            var source = art.early[name] || art.loadPage(name);
            delete art.early[name];  // a later fetch (at another scale) loads it anew
            picture = source.then(function(source) { return art.drawPage(source, width, height, scale); })
                .then(function(canvas) {
                    entry.width = width;  // the index's page, drawn larger or smaller
                    entry.height = height;
                    return canvas;
                });
        } else {
            picture = fetch(name).then(art.decodePng).then(function(bitmap) {
                entry.width = bitmap.width;
                entry.height = bitmap.height;
                return bitmap;
            });
        }
        picture.then(
            function(picture) {
                // A fetch asked for again (a new screen size, or graphics lost) replaces this one.
                if (art.pages[page] !== entry) return picture.close && picture.close();
                entry.picture = picture;
                entry.state = 1;
            },
            function(error) {
                console.warn('farm: ' + name + ' did not load: ' + error);
                if (art.pages[page] === entry) entry.state = -1;
            });
    },

    farm_art_state__deps: ['$FarmArt'],
    farm_art_state: function(page) {
        var entry = FarmArt.pages[page];
        return entry ? entry.state : -1;
    },

    farm_art_width__deps: ['$FarmArt'],
    farm_art_width: function(page) {
        var entry = FarmArt.pages[page];
        return entry ? entry.width : 0;
    },

    farm_art_height__deps: ['$FarmArt'],
    farm_art_height: function(page) {
        var entry = FarmArt.pages[page];
        return entry ? entry.height : 0;
    },

    // A canvas's pixels come premultiplied only when asked for; a PNG's bitmap already is.
    farm_art_upload__deps: ['$FarmArt'],
    farm_art_upload: function(page, width, height) {
        var entry = FarmArt.pages[page];
        var picture = entry && entry.picture;
        var fits = picture && entry.width === width && entry.height === height;
        if (fits) {
            var gl = GLctx;
            gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, picture);
            gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
        }
        FarmArt.drop(page);
        return fits ? 1 : 0;
    },
});
