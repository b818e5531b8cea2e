function [ok, why, read] = nptdms_agrees(files, tolerance, damaged)
  % Reads each file with qatodaqmx.readTDMS and with npTDMS (tests/tools/
  % nptdms_view.py, one run of it for all the files) and requires the same
  % groups and channels in the same order, the same properties and the same
  % data, numbers to within tolerance (relative for large values). files is
  % a name or a cell of names. readTDMS may warn that a file is cut short,
  % and no other warning.
  %   damaged  true for files with garbled bytes: readTDMS may refuse one
  %            with its own format error at a byte of the file, whatever
  %            npTDMS makes of it; what it reads of one, npTDMS must read
  %            alike. Where npTDMS refuses
  %            one that readTDMS reads, what readTDMS gives must still fit
  %            the file: a column of numbers (texts: a cell column of them)
  %            for each channel, of no more values than the file has bytes.
  % npTDMS is one of the tests' own dependencies: where ../shared/vendor is
  % beside the clone (or QATODAQMX_NPTDMS_DIR names a folder) and npTDMS
  % does not run, this fails, saying where it looked; a clone without the
  % vendor's folder reads each file with readTDMS alone, holding what it
  % gives to the file's size, and says so (nptdms_absent). ok is true, why empty: the outputs
  % are kept for callers that take them. read is what readTDMS gave of each
  % file, a struct array: tdms (empty where it refused the file), and the
  % identifier and text of its warning.
  if nargin < 3
    damaged = false;
  end
  if ischar(files)
    files = {files};
  end
  absent = nptdms_absent(sprintf('%d files read by readTDMS alone', numel(files)));
  if ~absent
    views = nptdms_views(files);
  end
  read = struct('tdms', cell(1, numel(files)), 'warning_id', '', 'warning', '');
  for k = 1:numel(files)
    lastwarn('', '');
    try
      ours = qatodaqmx.readTDMS(files{k});
    catch err
      if damaged && strcmp(err.identifier, 'qatodaqmx:readTDMS:format')
        % The offset it names, last in its text (which may quote bytes that
        % are no UTF-8), is a byte of the file, or its end.
        at = strfind(err.message, ' at byte ');
        info = dir(files{k});
        assert(~isempty(at) && sscanf(err.message(at(end) + 9:end), '%d') <= info.bytes, '%s: %s', files{k}, ...
               err.message);
        continue;
      end
      error('test:nptdms', '%s: readTDMS fails (%s): %s', files{k}, err.identifier, err.message);
    end
    [text, id] = lastwarn();
    assert(isempty(id) || strcmp(id, 'qatodaqmx:readTDMS:truncated'), '%s: readTDMS warns %s: %s', files{k}, id, text);
    read(k).tdms = ours;
    read(k).warning_id = id;
    read(k).warning = text;
    if absent
      fits_the_file(ours, files{k});
      continue;
    end
    theirs = views{k};
    if isfield(theirs, 'refused')
      if ~damaged
        error('test:nptdms', '%s: readTDMS reads it, npTDMS refuses it: %s', files{k}, theirs.refused);
      end
      fits_the_file(ours, files{k});
    else
      same_file(ours, theirs, tolerance, files{k});
    end
  end
  ok = true;
  why = '';
end

% npTDMS's views of the files, a cell of structs in their order.
function views = nptdms_views(files)
  here = fileparts(mfilename('fullpath'));
  tool = fullfile(here, '..', 'tools', 'nptdms_view.py');
  out = [tempname() '.json'];
  names = sprintf(' "%s"', files{:});
  % Python runs without the sanitizers' runtimes that a sanitizer build
  % preloads into Octave: under its memory cap their shadow cannot be mapped.
  [status, text] = system(sprintf('env -u LD_PRELOAD /usr/bin/python3 "%s" views "%s"%s', tool, out, names));
  if status == 3 || status == 127
    error('test:nptdms', ['npTDMS is needed to check readTDMS and cannot be run: %s. Put npTDMS in ' ...
                          '../shared/vendor/npTDMS beside the clone, or name its folder in QATODAQMX_NPTDMS_DIR'], ...
          strtrim(text));
  end
  assert(status == 0, 'npTDMS cannot read the files: %s', text);
  views = jsondecode(fileread(out));
  delete(out);
  if isstruct(views)
    views = num2cell(views);
  end
  assert(numel(views) == numel(files), 'npTDMS read %d of %d files', numel(views), numel(files));
end

% What readTDMS gives of a file that npTDMS refuses: each channel's data a
% column of real or complex doubles, or a cell column of texts, of no more
% values than the file has bytes (each value, a digital line's too, takes a
% byte of a row at least).
function fits_the_file(ours, file)
  info = dir(file);
  for g = 1:numel(ours.Groups)
    assert(ischar(ours.Groups(g).Name), '%s: group %d has no name', file, g);
    for c = 1:numel(ours.Groups(g).Channels)
      channel = ours.Groups(g).Channels(c);
      where = sprintf('%s: channel %d of group %d', file, c, g);
      assert(ischar(channel.Name), '%s has no name', where);
      data = channel.Data;
      assert(size(data, 2) == 1 || isempty(data), '%s: its data is no column', where);
      assert(isa(data, 'double') || iscellstr(data), '%s: its data is %s', where, class(data));
      assert(numel(data) <= info.bytes, '%s: %d values from a file of %d bytes', where, numel(data), info.bytes);
    end
  end
end

function same_file(ours, theirs, tolerance, file)
  same_properties(ours.Properties, theirs.properties, tolerance, file);
  groups = as_cell(theirs.groups);
  assert(numel(ours.Groups) == numel(groups), '%s: %d groups, npTDMS reads %d', file, numel(ours.Groups), numel(groups));
  for g = 1:numel(groups)
    assert(strcmp(ours.Groups(g).Name, groups{g}.name), '%s: group %d is %s, npTDMS reads %s', file, g, ...
           ours.Groups(g).Name, groups{g}.name);
    same_properties(ours.Groups(g).Properties, groups{g}.properties, tolerance, groups{g}.name);
    channels = as_cell(groups{g}.channels);
    assert(numel(ours.Groups(g).Channels) == numel(channels), '%s: %d channels, npTDMS reads %d', ...
           groups{g}.name, numel(ours.Groups(g).Channels), numel(channels));
    for c = 1:numel(channels)
      mine = ours.Groups(g).Channels(c);
      where = [file ' ' groups{g}.name '/' channels{c}.name];
      assert(strcmp(mine.Name, channels{c}.name), '%s: channel %d is %s', where, c, mine.Name);
      same_properties(mine.Properties, channels{c}.properties, tolerance, where);
      same_data(mine.Data, channels{c}.data, tolerance, where);
    end
  end
end

function c = as_cell(x)
  if iscell(x)
    c = x(:)';
  elseif isempty(x)
    c = {};
  else
    c = num2cell(x(:)');
  end
end

function c = listed(x)
  if iscell(x)
    c = x(:)';
  elseif ischar(x)
    c = {x};
  elseif isstruct(x)
    c = num2cell(x(:)');
  else
    c = num2cell(x(:)');
  end
end

function same_properties(mine, theirs, tolerance, where)
  names = listed(theirs.names);
  values = listed(theirs.values);
  if isa(mine, 'containers.Map')
    count = double(mine.Count);
  else
    count = numel(fieldnames(mine));
  end
  assert(count == numel(names), '%s: %d properties, npTDMS reads %d', where, count, numel(names));
  for k = 1:numel(names)
    if isa(mine, 'containers.Map')
      assert(isKey(mine, names{k}), '%s: no property %s', where, names{k});
      value = mine(names{k});
    else
      assert(isfield(mine, names{k}), '%s: no property %s', where, names{k});
      value = mine.(names{k});
    end
    same_value(value, values{k}, tolerance, [where ' ' names{k}]);
  end
end

function same_value(mine, theirs, tolerance, where)
  if isstruct(theirs) && isfield(theirs, 'time')
    assert(abs(mine - theirs.time) <= 1e-6, '%s: time %.9f, npTDMS reads %.9f', where, mine, theirs.time);
  elseif isstruct(theirs) && isfield(theirs, 'complex')
    assert(abs(mine - complex(theirs.complex(1), theirs.complex(2))) <= tolerance * max(1, abs(mine)), '%s', where);
  elseif ischar(theirs)
    assert(ischar(mine) && strcmp(mine, theirs), '%s: %s, npTDMS reads %s', where, disp_text(mine), theirs);
  elseif islogical(theirs)
    assert(isequal(logical(mine), theirs), '%s: flag differs', where);
  else
    assert(abs(double(mine) - theirs) <= tolerance * max(1, abs(theirs)), '%s: %.17g, npTDMS reads %.17g', ...
           where, double(mine), theirs);
  end
end

function t = disp_text(x)
  if ischar(x)
    t = x;
  else
    t = mat2str(x);
  end
end

function same_data(mine, theirs, tolerance, where)
  if isfield(theirs, 'text')
    expected = listed(theirs.text);
    assert(iscell(mine) && numel(mine) == numel(expected), '%s: %d texts', where, numel(mine));
    for k = 1:numel(expected)
      assert(strcmp(mine{k}, expected{k}), '%s: text %d is %s, npTDMS reads %s', where, k, mine{k}, expected{k});
    end
    return;
  end
  if isfield(theirs, 'time')
    expected = theirs.time(:);
    limit = 1e-6 * ones(size(expected));
  elseif isfield(theirs, 'complex')
    parts = theirs.complex;
    if iscell(parts)
      expected = complex(parts{1}(:), parts{2}(:));
    else
      expected = complex(parts(1, :)', parts(2, :)');
    end
    limit = tolerance * max(1, abs(expected));
  else
    expected = theirs.values(:);
    limit = tolerance * max(1, abs(expected));
  end
  assert(numel(mine) == numel(expected), '%s: %d values, npTDMS reads %d', where, numel(mine), numel(expected));
  assert(size(mine, 2) == 1 || isempty(mine), '%s: the data is no column', where);
  bad = find(abs(double(mine(:)) - expected) > limit, 1);
  assert(isempty(bad), '%s: value %d is %.17g, npTDMS reads %.17g', where, bad, double(mine(max(bad, 1))), ...
         expected(max(bad, 1)));
end
