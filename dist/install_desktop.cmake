# Install-time step: writes the desktop entry with the absolute path of the
# installed executable (the prefix is known only now: `cmake --install
# --prefix` may differ from the configured one) and installs it.
# Set by the install rules: VELTRIX_DESKTOP_IN, VELTRIX_DESKTOP_OUT,
# VELTRIX_APPDIR (relative to the prefix).

set(VELTRIX_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/${VELTRIX_APPDIR}/veltrix")
configure_file("${VELTRIX_DESKTOP_IN}" "${VELTRIX_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications"
     TYPE FILE FILES "${VELTRIX_DESKTOP_OUT}")
