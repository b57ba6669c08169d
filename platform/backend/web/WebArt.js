// The browser half of WebArt (linked with --js-library): each atlas page as an ImageBitmap,
// premultiplied by the browser, uploaded straight into the bound WebGL texture.
mergeInto(LibraryManager.library, {
    $FarmArt: {
        pages: [],  // by page number: {state: 0 loading, 1 ready, -1 failed; picture}

        decode: function(response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            return response.blob().then(function(blob) {
                return createImageBitmap(
                    blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
            });
        },

        // The page's picture is let go, uploaded or not.
        drop: function(page) {
            var entry = FarmArt.pages[page];
            if (entry && entry.picture) entry.picture.close();
            FarmArt.pages[page] = null;
        },
    },

    farm_art_fetch__deps: ['$FarmArt'],
    farm_art_fetch: function(page, url) {
        var art = FarmArt;
        art.drop(page);
        var entry = {state: 0, picture: null};
        art.pages[page] = entry;
        var name = UTF8ToString(url);
        fetch(name)
            .then(art.decode)
            .then(
                function(picture) {
                    // A fetch asked for again (after the graphics were lost) replaces this one.
                    if (art.pages[page] !== entry) return picture.close();
                    entry.picture = picture;
                    entry.state = 1;
                },
                function(error) {
                    console.warn('farm: ' + name + ' did not load: ' + error);
                    entry.state = -1;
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
        return entry && entry.picture ? entry.picture.width : 0;
    },

    farm_art_height__deps: ['$FarmArt'],
    farm_art_height: function(page) {
        var entry = FarmArt.pages[page];
        return entry && entry.picture ? entry.picture.height : 0;
    },

    farm_art_upload__deps: ['$FarmArt'],
    farm_art_upload: function(page, width, height) {
        var entry = FarmArt.pages[page];
        var picture = entry && entry.picture;
        var fits = picture && picture.width === width && picture.height === height;
        if (fits) GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, picture);
        FarmArt.drop(page);
        return fits ? 1 : 0;
    },
});
