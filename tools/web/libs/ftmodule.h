/* The FreeType modules of the browser build: the game draws one TrueType font, which the
   auto-hinter fits to the pixel grid (it carries no hinting program of its own), in grey
   levels (smooth) and in two colours (raster: SDL_ttf's solid text). Glyph names (psnames)
   are never asked for: a TrueType font's characters are found through its own cmap. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_raster1_renderer_class)
