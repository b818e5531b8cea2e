function [ok, why] = nptdms_agrees(file, tolerance)
  % Reads file with qatodaqmx.readTDMS and with npTDMS (tests/tools/
  % nptdms_view.py) and requires the same groups and channels in the same
  % order, the same properties and the same data, numbers to within
  % tolerance (relative for large values). ok is false, and why says so,
  % when npTDMS is absent: the caller skips.
  here = fileparts(mfilename('fullpath'));
  tool = fullfile(here, '..', 'tools', 'nptdms_view.py');
  out = [tempname() '.json'];
  [status, text] = system(sprintf('/usr/bin/python3 "%s" view "%s" "%s"', tool, file, out));
  if status == 3 || status == 127
    ok = false;
    why = strtrim(text);
    return;
  end
  assert(status == 0, 'npTDMS cannot read %s: %s', file, text);
  theirs = jsondecode(fileread(out));
  delete(out);
  ours = qatodaqmx.readTDMS(file);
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
      where = [groups{g}.name '/' channels{c}.name];
      assert(strcmp(mine.Name, channels{c}.name), '%s: channel %d is %s', where, c, mine.Name);
      same_properties(mine.Properties, channels{c}.properties, tolerance, where);
      same_data(mine.Data, channels{c}.data, tolerance, where);
    end
  end
  ok = true;
  why = '';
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
