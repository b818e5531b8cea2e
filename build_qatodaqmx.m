function folder = build_qatodaqmx(driver_library, folder)
%BUILD_QATODAQMX Build the QatoDAQmx extension with MATLAB's mex or Octave's mkoctfile.
%   FOLDER = BUILD_QATODAQMX() builds QatoDAQmx from the src folder beside
%   this file, puts the extension and its help text (help QatoDAQmx) in one
%   folder, prints the addpath line to use and returns the folder's path.
%   It runs unchanged in MATLAB (with mex) and in GNU Octave (with
%   mkoctfile --mex); CMake is not needed.
%
%   The extension links to the NI-DAQmx driver library where the driver
%   installs it:
%     Windows  NIDAQmx.lib (nicaiu.dll at run time) in the driver's
%              Shared\ExternalCompilerSupport\C\lib64\msvc (lib32 for a
%              32-bit host)
%     Linux    libnidaqmx.so
%   Without the driver it builds and links the project's simulated driver
%   (sim folder) instead, with the simulated rig Dev1, SimChassis1 and
%   SimNet1; in Octave it also builds simctl, which controls the simulation
%   and injects driver faults.
%
%   In Octave it builds QatoDAQmx.oct beside QatoDAQmx.mex: the same
%   extension as a native Octave function, which Octave calls where both
%   stand in one folder. It hands its outputs to Octave without the copy
%   that Octave's MEX layer makes of every output. MATLAB never looks at it.
%
%   FOLDER = BUILD_QATODAQMX(DRIVER_LIBRARY) links to the named driver
%   library file instead; 'sim' names the simulated driver.
%   FOLDER = BUILD_QATODAQMX(DRIVER_LIBRARY, FOLDER) builds into FOLDER
%   (default: build-mex/octave or build-mex/matlab beside this file);
%   DRIVER_LIBRARY may be '' for the default.
%
%   Example
%     folder = build_qatodaqmx();
%     addpath(folder);
%     names = QatoDAQmx('get_device_names')
%
%   See also QatoDAQmx.

  root = fileparts(mfilename('fullpath'));
  octave = exist('OCTAVE_VERSION', 'builtin') ~= 0;
  if nargin < 1
    driver_library = '';
  end
  if nargin < 2 || isempty(folder)
    if octave
      folder = fullfile(root, 'build-mex', 'octave');
    else
      folder = fullfile(root, 'build-mex', 'matlab');
    end
  end
  if ~exist(folder, 'dir')
    mkdir(folder);
  end
  folder = absolute_path(folder);

  if isempty(driver_library)
    driver_library = vendor_library(octave);
  end
  simulated = isempty(driver_library) || strcmp(driver_library, 'sim');
  if isempty(driver_library)
    fprintf('No NI-DAQmx driver library found: building the simulated driver.\n');
  end
  if simulated
    driver_library = build_simulated_driver(root, folder, octave);
  elseif ~exist(driver_library, 'file')
    error('build_qatodaqmx:driver', 'The driver library %s does not exist.', driver_library);
  end
  fprintf('Driver library: %s\n', driver_library);

  sources = {};
  for part = {'gateway', 'tasks', 'acquisition', 'devices'}
    sources = [sources, files_of(fullfile(root, 'src', part{1}), '*.cpp')]; %#ok<AGROW>
  end
  if octave
    % Octave exports the MX operations under their plain names alone; this
    % file gives the extension the _700 forms it is written against.
    sources{end + 1} = fullfile(root, 'src', 'bindings', 'octave_host.cpp');
    exports = {};
    if isunix && ~ismac
      % The linker's version script keeps mexFunction the only export.
      exports = {['-Wl,--version-script=' fullfile(root, 'cmake', 'exports.map')]};
    end
    build_octave_mex('QatoDAQmx', sources, driver_library, folder, exports);
    % The native binding: the same sources with the adapter over Octave's
    % own values in place of octave_host.cpp, and its help text made from
    % the help file.
    native = [sources(1:end - 1), {fullfile(root, 'src', 'bindings', 'octave_native.cpp')}];
    generated = tempname();
    mkdir(generated);
    header = fullfile(generated, 'qatodaqmx_help.h');
    write_help_header(fullfile(root, 'help', 'QatoDAQmx.m'), header);
    native_options = {['-I' generated]};
    if isunix && ~ismac
      % GQatoDAQmx, by which Octave installs the function, is its only export.
      native_options{end + 1} = ['-Wl,--version-script=' fullfile(root, 'cmake', 'exports_oct.map')];
    end
    try
      build_octave_mex('QatoDAQmx', native, driver_library, folder, native_options, '.oct');
    catch err
      delete(header);
      rmdir(generated);
      rethrow(err);
    end
    delete(header);
    rmdir(generated);
    if simulated
      build_octave_mex('simctl', {fullfile(root, 'sim', 'control', 'simctl.cpp')}, driver_library, folder, ...
                       {['-I' fullfile(root, 'sim', 'control')]});
    end
  else
    build_matlab_mex(sources, driver_library, folder);
    if simulated
      fprintf('simctl is built for Octave alone; in MATLAB the simulation runs with its built-in rig.\n');
    end
  end

  copyfile(fullfile(root, 'help', 'QatoDAQmx.m'), fullfile(folder, 'QatoDAQmx.m'));
  if simulated && octave
    copyfile(fullfile(root, 'help', 'simctl.m'), fullfile(folder, 'simctl.m'));
  end
  fprintf('Built QatoDAQmx in %s\nUse it with:\n  addpath(''%s'')\n', folder, folder);
end

function library = vendor_library(octave)
  % The driver's library where the NI-DAQmx installer puts it, or '' when
  % it is not installed.
  library = '';
  if ispc
    if octave
      bits = computer();
      wide = ~isempty(strfind(bits, '64')); %#ok<STREMP>
    else
      wide = strcmp(computer('arch'), 'win64');
    end
    if wide
      sub = 'lib64';
    else
      sub = 'lib32';
    end
    for base = {getenv('ProgramFiles(x86)'), getenv('ProgramFiles'), 'C:\Program Files (x86)', 'C:\Program Files'}
      if isempty(base{1})
        continue;
      end
      candidate = fullfile(base{1}, 'National Instruments', 'Shared', 'ExternalCompilerSupport', 'C', sub, ...
                           'msvc', 'NIDAQmx.lib');
      if exist(candidate, 'file')
        library = candidate;
        return;
      end
    end
  elseif isunix && ~ismac
    for dir_name = {'/usr/lib/x86_64-linux-gnu', '/usr/lib64', '/usr/lib', '/usr/local/lib', '/usr/lib/i386-linux-gnu'}
      candidate = fullfile(dir_name{1}, 'libnidaqmx.so');
      if exist(candidate, 'file')
        library = candidate;
        return;
      end
    end
  end
end

function library = build_simulated_driver(root, folder, octave)
  % Builds the simulated driver from every source under sim/ but simctl's
  % (sim/control/), with the TDMS format's (tdms/), as a shared library in
  % folder and returns its path.
  sources = [sources_under(fullfile(root, 'sim'), {'control'}), files_of(fullfile(root, 'tdms'), '*.cpp')];
  if isempty(sources)
    error('build_qatodaqmx:sources', 'No simulation sources found under %s', fullfile(root, 'sim'));
  end
  includes = {fullfile(root, 'sim', 'control'), fullfile(root, 'tdms')};
  if ispc
    library = fullfile(folder, 'daqmx_sim.dll');
  elseif ismac
    library = fullfile(folder, 'libdaqmx_sim.dylib');
  else
    library = fullfile(folder, 'libdaqmx_sim.so');
  end
  if octave
    compiler = strtrim(mkoctfile('-p', 'CXX'));
  else
    compiler = matlab_compiler();
  end
  if ~isempty(regexp(compiler, '(^|[\\/])cl(\.exe)?$', 'once'))
    build_with_msvc(root, sources, includes, library);
    return;
  end
  command = [compiler ' -std=c++17 -O2 -fPIC -shared'];
  for k = 1:numel(includes)
    command = [command ' ' quoted(['-I' includes{k}])]; %#ok<AGROW>
  end
  for k = 1:numel(sources)
    command = [command ' ' quoted(sources{k})]; %#ok<AGROW>
  end
  if ispc
    command = [command ' -static-libgcc -static-libstdc++'];
  end
  command = [command ' -o ' quoted(library)];
  run_command(command);
end

function build_with_msvc(root, sources, includes, library)
  % MSVC exports a DLL's functions only when told: a module-definition
  % file lists the driver functions the extension calls and the simulation's
  % control functions.
  names = [exported_names(fullfile(root, 'src', 'bindings', 'driver.h'), 'DAQmx\w+'), ...
           exported_names(fullfile(root, 'sim', 'include', 'daqmx_sim.h'), 'simctl_\w+')];
  [dir_name, base] = fileparts(library);
  def_file = fullfile(dir_name, [base '.def']);
  fid = fopen(def_file, 'w');
  fprintf(fid, 'EXPORTS\n');
  fprintf(fid, '  %s\n', names{:});
  fclose(fid);
  config = mex.getCompilerConfigurations('C++', 'Selected');
  script = fullfile(dir_name, [base '_build.bat']);
  fid = fopen(script, 'w');
  fprintf(fid, '@echo off\r\n%s\r\n', config.Details.SetEnv);
  fprintf(fid, 'cd /d "%s"\r\n', dir_name);
  fprintf(fid, 'cl /nologo /std:c++17 /EHsc /O2 /LD');
  fprintf(fid, ' /I"%s"', includes{:});
  fprintf(fid, ' "%s"', sources{:});
  fprintf(fid, ' /Fe"%s" /link /DEF:"%s"\r\n', library, def_file);
  fclose(fid);
  run_command(['"' script '"']);
end

function names = exported_names(header, pattern)
  text = fileread(header);
  names = unique(regexp(text, ['\<' pattern '(?=\s*\()'], 'match'));
end

function compiler = matlab_compiler()
  config = mex.getCompilerConfigurations('C++', 'Selected');
  if isempty(config)
    error('build_qatodaqmx:compiler', 'No C++ compiler is set up for mex: run mex -setup C++ first.');
  end
  compiler = config.Details.CompilerExecutable;
end

function write_help_header(help_file, header)
  % The help file's first run of comment lines, each without its %, as a C
  % string: Octave shows a native function's help from the function itself.
  lines = regexp(strrep(fileread(help_file), char(13), ''), '\n', 'split');
  first = find(strncmp(lines, '%', 1), 1);
  last = first;
  while last < numel(lines) && strncmp(lines{last + 1}, '%', 1)
    last = last + 1;
  end
  fid = fopen(header, 'w');
  fprintf(fid, 'const char QATODAQMX_HELP_TEXT[] =\n');
  for k = first:last
    text = strrep(strrep(lines{k}(2:end), '\', '\\'), '"', '\"');
    fprintf(fid, '    "%s\\n"\n', text);
  end
  fprintf(fid, '    "";\n');
  fclose(fid);
end

function build_octave_mex(name, sources, driver_library, folder, extra, suffix)
  % mkoctfile runs its commands through the shell twice: the rpath's
  % $ORIGIN, the folder of the MEX file itself, is escaped for both. With
  % suffix '.oct', a native Octave function instead.
  if nargin < 6
    suffix = '.mex';
  end
  [library_dir, library_file, library_ext] = fileparts(driver_library);
  args = extra;
  if strcmp(suffix, '.mex')
    args = [{'--mex'}, extra];
  end
  % An import library (.lib) is linked by its path; a shared library by
  % its folder and name, which MinGW's linker also finds as a .dll.
  if ~any(strcmp(library_ext, {'.so', '.dylib', '.dll'}))
    args{end + 1} = driver_library;
  else
    args = [args, {['-L' library_dir], ['-l' regexprep(library_file, '^lib', '')]}];
  end
  if ~ispc
    if strcmp(library_dir, folder)
      args{end + 1} = '-Wl,-rpath,\\\$ORIGIN';
    else
      args{end + 1} = ['-Wl,-rpath,' library_dir];
    end
  end
  args = [args, sources, {'-o', fullfile(folder, [name suffix])}];
  old_flags = getenv('CXXFLAGS');
  setenv('CXXFLAGS', [strtrim(mkoctfile('-p', 'CXXFLAGS')) ' -std=c++17']);
  [output, status] = mkoctfile(args{:});
  setenv('CXXFLAGS', old_flags);
  if status ~= 0
    error('build_qatodaqmx:build', 'mkoctfile failed to build %s:\n%s', name, output);
  end
end

function build_matlab_mex(sources, driver_library, folder)
  % mex itself exports mexFunction alone.
  args = {'-outdir', folder, '-output', 'QatoDAQmx'};
  if ispc
    config = mex.getCompilerConfigurations('C++', 'Selected');
    if ~isempty(strfind(config.Manufacturer, 'Microsoft')) %#ok<STREMP>
      args{end + 1} = 'COMPFLAGS=$COMPFLAGS /std:c++17';
    else
      args{end + 1} = 'CXXFLAGS=$CXXFLAGS -std=c++17';
    end
    args{end + 1} = driver_library;
  else
    [library_dir, library_file] = fileparts(driver_library);
    args = [args, {'CXXFLAGS=$CXXFLAGS -std=c++17', ['LDFLAGS=$LDFLAGS -Wl,-rpath,' library_dir], ...
                             ['-L' library_dir], ['-l' regexprep(library_file, '^lib', '')]}];
  end
  mex(args{:}, sources{:});
end

function files = files_of(dir_name, pattern)
  listing = dir(fullfile(dir_name, pattern));
  files = sort(cellfun(@(name) fullfile(dir_name, name), {listing.name}, 'UniformOutput', false));
end

function files = sources_under(dir_name, skipped)
  % Every .cpp file in dir_name and the folders below it, but those of the
  % folders named in skipped (directly under dir_name).
  files = files_of(dir_name, '*.cpp');
  listing = dir(dir_name);
  for k = 1:numel(listing)
    name = listing(k).name;
    if listing(k).isdir && ~strcmp(name, '.') && ~strcmp(name, '..') && ~any(strcmp(name, skipped))
      files = [files, sources_under(fullfile(dir_name, name), {})]; %#ok<AGROW>
    end
  end
end

function path = absolute_path(path)
  here = pwd();
  cd(path);
  path = pwd();
  cd(here);
end

function text = quoted(text)
  text = ['"' text '"'];
end

function run_command(command)
  [status, output] = system(command);
  if status ~= 0
    error('build_qatodaqmx:build', 'Building the simulated driver failed:\n%s\n%s', command, output);
  end
end
