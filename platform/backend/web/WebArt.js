// The browser half of WebArt (linked with --js-library). Each atlas page is drawn by the
// browser from its art's SVG sources (atlas-GROUP.json beside the page, packed by
// app/web/packart.mjs: [x, y, w, h, svg] per sprite in the index's pixels) into a canvas at
// the scale the screen wants, then uploaded straight into the bound WebGL texture. A page
// that sets Module.art = 'png' (the build's release-png), or ?art=png in the page's address,
// has the build's PNG pages fetched and decoded instead, as the desktop does (the browser
// test and the benchmark compare the two).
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
                    blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
            });
        },

        // One sprite's picture, decoded by the browser; drawn at any size, it stays sharp.
        loadSvg: function(text) {
            var url = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
            var image = new Image();
            image.src = url;
            return image.decode().then(
                function() {
                    URL.revokeObjectURL(url);
                    return image;
                },
                function(error) {
                    URL.revokeObjectURL(url);
                    throw error;
                });
        },

        // The page as the index lays it out, `scale` times larger. A sprite's edge pixels are
        // stretched into the padding around it, as the build does with its pages, so that
        // filtering at a sprite's border never reaches into empty page.
        drawPage: function(sprites, width, height, scale) {
            return Promise.all(sprites.map(function(s) { return FarmArt.loadSvg(s[4]); })).then(function(images) {
                var canvas = document.createElement('canvas');
                canvas.width = Math.max(1, Math.round(width * scale));
                canvas.height = Math.max(1, Math.round(height * scale));
                var context = canvas.getContext('2d');
                var pad = Math.max(1, Math.floor(2 * scale));  // the build leaves 2 index pixels
                for (var i = 0; i < sprites.length; i++) {
                    var s = sprites[i];
                    var x0 = Math.round(s[0] * scale), y0 = Math.round(s[1] * scale);
                    var w = Math.round((s[0] + s[2]) * scale) - x0, h = Math.round((s[1] + s[3]) * scale) - y0;
                    if (w <= 0 || h <= 0) continue;
                    context.imageSmoothingEnabled = true;
                    context.drawImage(images[i], x0, y0, w, h);
                    context.imageSmoothingEnabled = false;
                    context.drawImage(canvas, x0, y0, 1, h, x0 - pad, y0, pad, h);
                    context.drawImage(canvas, x0 + w - 1, y0, 1, h, x0 + w, y0, pad, h);
                    context.drawImage(canvas, x0 - pad, y0, w + 2 * pad, 1, x0 - pad, y0 - pad, w + 2 * pad, pad);
                    context.drawImage(canvas, x0 - pad, y0 + h - 1, w + 2 * pad, 1, x0 - pad, y0 + h, w + 2 * pad, pad);
                }
                return canvas;
            });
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
            name = name.replace(/\.png$/, '.json');
            picture = fetch(name)
                .then(function(response) {
                    if (!response.ok) throw new Error('HTTP ' + response.status);
                    return response.json();
                })
                .then(function(sprites) { return art.drawPage(sprites, width, height, scale); })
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
