// libmex.dll of the Windows test host. Its exports, the mex functions, are
// forwarded to the test host in libmx.dll by the .def file the build writes,
// so that one host state answers both libraries as MATLAB's do; this file
// only gives the linker a module to make.
