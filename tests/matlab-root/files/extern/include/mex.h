/* Stand-in for MATLAB's MEX header, which FindMatlab looks for. QatoDAQmx
 * includes no MATLAB header: it declares the functions it uses itself, in
 * src/bindings/host.h. */
