// The plug-in module. (Controllers and the export follow.)
