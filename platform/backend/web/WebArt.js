// The browser half of WebArt (linked with --js-library): the atlas as an ImageBitmap,
// premultiplied by the browser, uploaded straight into the bound WebGL texture.
mergeInto(LibraryManager.library, {
    $FarmArt: {
        picture: null,
        state: 0,  // 0 loading, 1 ready, -1 failed

        decode: function(response) {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            return response.blob().then(function(blob) {
                return createImageBitmap(
                    blob, {premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none'});
            });
        },
    },

    farm_art_fetch__deps: ['$FarmArt'],
    farm_art_fetch: function(url) {
        var art = FarmArt;
        art.state = 0;
        // The page may have asked for it already, while the game itself was still loading.
        var early = Module['atlasResponse'];
        Module['atlasResponse'] = null;
        var response = early || fetch(UTF8ToString(url));
        response.then(art.decode)
            .then(
                function(picture) {
                    art.picture = picture;
                    art.state = 1;
                },
                function(error) {
                    console.warn('farm: the art did not load: ' + error);
                    art.state = -1;
                });
    },

    farm_art_state__deps: ['$FarmArt'],
    farm_art_state: function() { return FarmArt.state; },

    farm_art_width__deps: ['$FarmArt'],
    farm_art_width: function() { return FarmArt.picture ? FarmArt.picture.width : 0; },

    farm_art_height__deps: ['$FarmArt'],
    farm_art_height: function() { return FarmArt.picture ? FarmArt.picture.height : 0; },

    farm_art_upload__deps: ['$FarmArt'],
    farm_art_upload: function() {
        var art = FarmArt;
        if (!art.picture) return;
        GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, art.picture);
        art.picture.close();
        art.picture = null;
    },
});
