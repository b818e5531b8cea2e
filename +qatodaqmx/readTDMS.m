function s = readTDMS(file)
  % READTDMS  Reads a TDMS file, such as the driver logs, without a toolbox.
  %   s = qatodaqmx.readTDMS(file) returns a struct with the file's
  %   Properties and its Groups, a struct array in file order. Each group
  %   has a Name, Properties and Channels, a struct array in file order;
  %   each channel a Name, Properties and Data: a column of its values in
  %   its units (scaled as its NI_Scale properties say, as the driver's raw
  %   data is), time stamps as seconds since 1970-01-01 00:00 UTC, texts
  %   as a cell column. Properties are a struct, or a containers.Map where
  %   a name is no valid field name (such as NI_Scale[1]_Linear_Slope).
  %
  %   A file that is no TDMS file raises qatodaqmx:readTDMS:format with the
  %   byte offset where it stopped. A file cut short, as a crash while
  %   logging leaves it, gives what it holds up to its last whole sample,
  %   with the warning qatodaqmx:readTDMS:truncated and the offset.
  %
  %   Example:
  %     s = qatodaqmx.readTDMS('run.tdms');
  %     x = s.Groups(1).Channels(1).Data;
  if ~ischar(file)
    error('qatodaqmx:readTDMS:file', 'Give the file name as text, such as ''run.tdms''');
  end
  fid = fopen(file, 'r');
  if fid < 0
    error('qatodaqmx:readTDMS:file', 'Cannot open %s', file);
  end
  cleanup = onCleanup(@() fclose(fid));
  fseek(fid, 0, 'eof');
  size_ = ftell(fid);
  fseek(fid, 0, 'bof');

  % The objects in the order they first appear: path, kind (0 file, 1
  % group, 2 channel), names, properties, their raw data index now and the
  % chunks of data read.
  objs = struct('path', {}, 'kind', {}, 'group', {}, 'name', {}, 'pnames', {}, 'pvalues', {}, ...
                'index', {}, 'chunks', {}, 'nchunks', {});
  paths = containers.Map('KeyType', 'char', 'ValueType', 'double');
  list = [];  % the objects of the current segment, in order
  magic = 'TDSm';
  at = 0;
  while at < size_
    fseek(fid, at, 'bof');
    lead = fread(fid, min(28, size_ - at), 'uint8=>uint8');
    tag = min(4, numel(lead));
    if ~isequal(char(lead(1:tag))', magic(1:tag))
      format_error(at, 'no segment lead-in');
    end
    if numel(lead) < 28
      truncated(at);
      break;
    end
    toc = double(typecast(lead(5:8), 'uint32'));
    big = bitand(toc, 64) ~= 0;
    next = number(lead(13:20), 'uint64', big);
    raw = number(lead(21:28), 'uint64', big);
    body = at + 28;
    incomplete = false;
    if next == 2^64 - 1 || next > size_ - body
      incomplete = true;
      next = size_ - body;
    end
    if raw > next
      if incomplete
        truncated(at);
        break;
      end
      format_error(at + 20, 'raw data offset past the segment');
    end
    if bitand(toc, 2) ~= 0
      meta = fread(fid, raw, 'uint8=>uint8');
      [objs, paths, list] = read_metadata(meta, body, big, bitand(toc, 4) ~= 0, objs, paths, list);
    end
    if bitand(toc, 8) ~= 0 && next > raw
      fseek(fid, body + raw, 'bof');
      objs = read_data(fid, objs, list, next - raw, big, bitand(toc, 32) ~= 0, ...
                       bitand(toc, 128) ~= 0, incomplete, body + raw);
    end
    if incomplete
      truncated(at);
      break;
    end
    at = body + next;
  end
  s = build(objs);
end

function truncated(at)
  warning('qatodaqmx:readTDMS:truncated', 'The file is cut short at byte %d: read up to its last whole sample', at);
end

function format_error(at, what)
  error('qatodaqmx:readTDMS:format', 'Not a TDMS file: %s at byte %d', what, at);
end

function v = number(bytes, type, big)
  if big
    bytes = flipud(bytes(:));
  end
  v = double(typecast(bytes(:)', type));
end

% Reads a segment's metadata: the objects, their raw data indexes and
% properties. off is the file offset of meta's first byte.
function [objs, paths, list] = read_metadata(meta, off, big, new_list, objs, paths, list)
  n = numel(meta);
  p = 1;
  [count, p] = take(meta, p, 4, 'uint32', big, off);
  if new_list
    list = [];
  end
  for o = 1:count
    [path, p] = take_text(meta, p, big, off);
    [header, p] = take(meta, p, 4, 'uint32', big, off);
    if isKey(paths, path)
      k = paths(path);
    else
      k = numel(objs) + 1;
      [kind, group, name] = split_path(path, off + p);
      objs(k).path = path;
      objs(k).kind = kind;
      objs(k).group = group;
      objs(k).name = name;
      objs(k).pnames = {};
      objs(k).pvalues = {};
      objs(k).index = struct('has', false, 'type', 0, 'values', 0, 'bytes', 0, 'daqmx', []);
      objs(k).chunks = {};
      objs(k).nchunks = 0;
      paths(path) = k;
      if header == 0
        format_error(off + p - 4, 'a new object reuses a raw data index');
      end
    end
    index = objs(k).index;
    if header == 4294967295
      index.has = false;
    elseif header == 0
      index.has = true;
    elseif header == 4713 || header == 4714
      [index, p] = take_daqmx(meta, p, big, off, header == 4714);
    else
      if header < 20 || p + header - 4 - 1 > n
        format_error(off + p - 4, 'a bad raw data index');
      end
      [type, p] = take(meta, p, 4, 'uint32', big, off);
      [dimension, p] = take(meta, p, 4, 'uint32', big, off);
      [values, p] = take(meta, p, 8, 'uint64', big, off);
      bytes = values * type_size(type, off + p);
      if type == 32
        [bytes, p] = take(meta, p, 8, 'uint64', big, off);
      end
      if dimension ~= 1
        format_error(off + p - 12, 'a data dimension other than 1');
      end
      index = struct('has', true, 'type', type, 'values', values, 'bytes', bytes, 'daqmx', []);
    end
    objs(k).index = index;
    [pcount, p] = take(meta, p, 4, 'uint32', big, off);
    for q = 1:pcount
      [pname, p] = take_text(meta, p, big, off);
      [ptype, p] = take(meta, p, 4, 'uint32', big, off);
      [value, p] = take_value(meta, p, ptype, big, off);
      hit = find(strcmp(objs(k).pnames, pname), 1);
      if isempty(hit)
        objs(k).pnames{end + 1} = pname;
        objs(k).pvalues{end + 1} = value;
      else
        objs(k).pvalues{hit} = value;
      end
    end
    if ~any(list == k)
      list(end + 1) = k;
    end
  end
end

function [index, p] = take_daqmx(meta, p, big, off, digital)
  [type, p] = take(meta, p, 4, 'uint32', big, off);
  [dimension, p] = take(meta, p, 4, 'uint32', big, off);
  [values, p] = take(meta, p, 8, 'uint64', big, off);
  [nscalers, p] = take(meta, p, 4, 'uint32', big, off);
  if dimension ~= 1
    format_error(off + p - 16, 'a data dimension other than 1');
  end
  if nscalers * 17 > numel(meta) - p + 1
    format_error(off + p - 1, 'more DAQmx scalers than the metadata holds');
  end
  scalers = zeros(nscalers, 5);
  for k = 1:nscalers
    [scalers(k, 1), p] = take(meta, p, 4, 'uint32', big, off);
    [scalers(k, 2), p] = take(meta, p, 4, 'uint32', big, off);
    [scalers(k, 3), p] = take(meta, p, 4, 'uint32', big, off);
    if digital
      [scalers(k, 4), p] = take(meta, p, 1, 'uint8', big, off);
    else
      [scalers(k, 4), p] = take(meta, p, 4, 'uint32', big, off);
    end
    [scalers(k, 5), p] = take(meta, p, 4, 'uint32', big, off);
    if digital
      scalers(k, 3) = -1 - scalers(k, 3);  % a bit offset, told apart by its sign
    end
    daqmx_size(scalers(k, 1), off + p);
  end
  [nwidths, p] = take(meta, p, 4, 'uint32', big, off);
  if nwidths * 4 > numel(meta) - p + 1
    format_error(off + p - 1, 'more DAQmx raw buffers than the metadata holds');
  end
  widths = zeros(1, nwidths);
  for k = 1:nwidths
    [widths(k), p] = take(meta, p, 4, 'uint32', big, off);
  end
  for k = 1:nscalers
    if scalers(k, 2) >= nwidths
      format_error(off + p, 'a DAQmx scaler in no raw buffer');
    end
  end
  index = struct('has', true, 'type', type, 'values', values, 'bytes', 0, ...
                 'daqmx', struct('scalers', scalers, 'widths', widths));
end

function [v, p] = take(meta, p, width, type, big, off)
  if p + width - 1 > numel(meta)
    format_error(off + p - 1, 'metadata past its end');
  end
  v = number(meta(p:p + width - 1), type, big);
  p = p + width;
end

function [t, p] = take_text(meta, p, big, off)
  [len, p] = take(meta, p, 4, 'uint32', big, off);
  if p + len - 1 > numel(meta)
    format_error(off + p - 1, 'a text past the metadata''s end');
  end
  t = utf8_text(meta(p:p + len - 1));
  p = p + len;
end

function t = utf8_text(bytes)
  if isempty(bytes)
    t = '';
  elseif all(bytes < 128)
    t = char(bytes(:)');
  else
    try
      t = native2unicode(bytes(:)', 'UTF-8');
    catch
      t = char(bytes(:)');  % no valid UTF-8: the bytes as they are
    end
  end
end

function [v, p] = take_value(meta, p, type, big, off)
  switch type
    case 32
      [v, p] = take_text(meta, p, big, off);
    case 33
      [v, p] = take(meta, p, 1, 'uint8', big, off);
      v = v ~= 0;
    case 68
      if p + 15 > numel(meta)
        format_error(off + p - 1, 'metadata past its end');
      end
      v = timestamps(meta(p:p + 15), big);
      p = p + 16;
    otherwise
      width = type_size(type, off + p);
      if p + width - 1 > numel(meta)
        format_error(off + p - 1, 'metadata past its end');
      end
      v = values_of(meta(p:p + width - 1), type, big);
      p = p + width;
  end
end

% The bytes of one value of a type; text has none fixed.
function w = type_size(type, at)
  switch type
    case {0}
      w = 0;
    case {1, 5, 33}
      w = 1;
    case {2, 6}
      w = 2;
    case {3, 7, 9, 25}
      w = 4;
    case {4, 8, 10, 26, 524300}
      w = 8;
    case {11, 27, 68, 1048589}
      w = 16;
    case {32, 4294967295}
      w = 0;
    otherwise
      format_error(at, sprintf('an unknown data type 0x%X', type));
  end
end

function w = daqmx_size(type, at)
  sizes = [1 1 2 2 4 4 8 8 4 8];
  if type == 4294967295
    w = 16;
  elseif type >= 0 && type <= 9
    w = sizes(type + 1);
  else
    format_error(at, sprintf('an unknown DAQmx data type %d', type));
  end
end

% Values of a fixed-size type from their bytes: a column of doubles (of
% logicals, of complex values, of seconds for time stamps).
function v = values_of(bytes, type, big)
  bytes = bytes(:);
  names = {'int8', 'int16', 'int32', 'int64', 'uint8', 'uint16', 'uint32', 'uint64', 'single', 'double'};
  switch type
    case {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
      name = names{type};
    case 25
      name = 'single';
    case 26
      name = 'double';
    case 33
      v = bytes ~= 0;
      return;
    case 68
      v = timestamps(bytes, big);
      return;
    case 524300
      v = complex_values(bytes, 'single', big);
      return;
    case 1048589
      v = complex_values(bytes, 'double', big);
      return;
    case {11, 27}
      v = extended(bytes, big);
      return;
    otherwise
      v = zeros(0, 1);
      return;
  end
  v = typecast(bytes, name);
  if big
    v = swapbytes(v);
  end
  v = double(v(:));
end

function v = complex_values(bytes, name, big)
  x = typecast(bytes(:), name);
  if big
    x = swapbytes(x);
  end
  x = double(x);
  v = complex(x(1:2:end), x(2:2:end));
end

% 80-bit extended floats in 16 bytes.
function v = extended(bytes, big)
  b = reshape(double(bytes(:)), 16, []);
  if big
    b = flipud(b(1:10, :));
  end
  mantissa = zeros(1, size(b, 2));
  for k = 8:-1:1
    mantissa = mantissa * 256 + b(k, :);
  end
  e = bitand(b(10, :) * 256 + b(9, :), 32767);
  sign = 1 - 2 * (b(10, :) >= 128);
  v = (sign .* mantissa .* 2 .^ (e - 16383 - 63))';
end

% Time stamps: seconds since 1904 and 2^-64 fractions of one, as seconds
% since 1970.
function v = timestamps(bytes, big)
  b = reshape(bytes(:), 16, []);
  if big
    seconds = swapbytes(typecast(reshape(b(1:8, :), [], 1), 'int64'));
    fraction = swapbytes(typecast(reshape(b(9:16, :), [], 1), 'uint64'));
  else
    fraction = typecast(reshape(b(1:8, :), [], 1), 'uint64');
    seconds = typecast(reshape(b(9:16, :), [], 1), 'int64');
  end
  v = double(seconds) - 2082844800 + double(fraction) / 2^64;
end

% A path's kind and names: '/' the file, /'group', /'group'/'channel'.
function [kind, group, name] = split_path(path, at)
  group = '';
  name = '';
  if strcmp(path, '/')
    kind = 0;
    return;
  end
  parts = {};
  k = 1;
  n = numel(path);
  while k <= n
    if path(k) ~= '/' || k == n || path(k + 1) ~= ''''
      format_error(at, sprintf('a bad object path %s', path));
    end
    k = k + 2;
    part = '';
    while true
      if k > n
        format_error(at, sprintf('a bad object path %s', path));
      end
      if path(k) == ''''
        if k < n && path(k + 1) == ''''
          part(end + 1) = '''';
          k = k + 2;
          continue;
        end
        k = k + 1;
        break;
      end
      part(end + 1) = path(k);
      k = k + 1;
    end
    parts{end + 1} = part;
  end
  if isempty(parts) || numel(parts) > 2
    format_error(at, sprintf('a bad object path %s', path));
  end
  kind = numel(parts);
  group = parts{1};
  if kind == 2
    name = parts{2};
  end
end

% Reads a segment's raw data: whole chunks, then what a final short chunk
% holds.
function objs = read_data(fid, objs, list, total, big, interleaved, daqmx, incomplete, at)
  with = list(arrayfun(@(k) objs(k).index.has, list));
  if isempty(with)
    return;
  end
  if big
    machine = 'ieee-be';
  else
    machine = 'ieee-le';
  end
  if daqmx
    objs = read_daqmx(fid, objs, with, total, machine, at);
    return;
  end
  sizes = zeros(1, numel(with));
  counts = zeros(1, numel(with));
  for j = 1:numel(with)
    index = objs(with(j)).index;
    if ~isempty(index.daqmx)
      format_error(at, 'DAQmx raw data in a segment that does not say so');
    end
    sizes(j) = index.bytes;
    counts(j) = index.values;
  end
  chunk = sum(sizes);
  if chunk == 0
    return;
  end
  whole = floor(total / chunk);
  rest = total - whole * chunk;
  if interleaved
    widths = sizes ./ max(counts, 1);
    if any(arrayfun(@(k) objs(k).index.type == 32, with))
      format_error(at, 'interleaved text data');
    end
    rows = floor(total / sum(widths));
    if ~incomplete
      rows = min(rows, whole * max(counts) + floor(rest / sum(widths)));
    end
    bytes = fread(fid, [sum(widths), rows], 'uint8=>uint8');
    offset = 0;
    for j = 1:numel(with)
      k = with(j);
      part = bytes(offset + 1:offset + widths(j), :);
      offset = offset + widths(j);
      objs = add_chunk(objs, k, values_of(part(:), objs(k).index.type, big));
    end
    return;
  end
  for c = 1:whole + (rest > 0)
    room = chunk;
    if c > whole
      room = rest;
    end
    for j = 1:numel(with)
      k = with(j);
      index = objs(k).index;
      if c <= whole
        n = index.values;
      elseif incomplete
        n = min(index.values, floor(room / max(sizes(j) / max(index.values, 1), 1)));
        if index.type == 32 && room < sizes(j)
          n = 0;
        end
      else
        n = floor(index.values * rest / chunk);
      end
      if n == 0
        if c > whole
          room = 0;
        end
        continue;
      end
      if index.type == 32
        objs = add_chunk(objs, k, read_texts(fid, n, index.bytes, machine, at));
        room = room - index.bytes;
      else
        w = sizes(j) / index.values;
        bytes = fread(fid, n * w, 'uint8=>uint8');
        objs = add_chunk(objs, k, values_of(bytes, index.type, big));
        room = room - n * w;
      end
    end
  end
end

function t = read_texts(fid, n, bytes, machine, at)
  ends = fread(fid, n, 'uint32=>double', 0, machine);
  data = fread(fid, bytes - 4 * n, 'uint8=>uint8');
  if any(diff([0; ends]) < 0) || ends(end) > numel(data)
    format_error(at, 'text data whose offsets do not fit');
  end
  t = cell(n, 1);
  from = 0;
  for k = 1:n
    t{k} = utf8_text(data(from + 1:ends(k)));
    from = ends(k);
  end
end

% DAQmx raw data: each raw buffer holds rows of its width, one after the
% other; each scaler takes its bytes of each row.
function objs = read_daqmx(fid, objs, with, total, machine, at)
  widths = objs(with(1)).index.daqmx.widths;
  counts = zeros(1, numel(widths));
  for j = 1:numel(with)
    d = objs(with(j)).index.daqmx;
    if ~isequal(d.widths, widths)
      format_error(at, 'DAQmx raw buffers whose widths differ');
    end
    for r = 1:size(d.scalers, 1)
      b = d.scalers(r, 2) + 1;
      counts(b) = max(counts(b), objs(with(j)).index.values);
      if d.scalers(r, 3) >= 0 && d.scalers(r, 3) + daqmx_size(d.scalers(r, 1), at) > widths(b)
        format_error(at, 'a DAQmx scaler past its raw buffer');
      end
    end
  end
  chunk = sum(counts .* widths);
  if chunk == 0
    return;
  end
  whole = floor(total / chunk);
  rest = total - whole * chunk;
  big = strcmp(machine, 'ieee-be');
  for c = 1:whole + (rest > 0)
    room = rest;
    for b = 1:numel(widths)
      rows = counts(b);
      if c > whole
        rows = min(rows, floor(room / widths(b)));
        room = room - rows * widths(b);
        if rows < counts(b)
          room = 0;  % a buffer cut short: the buffers after it hold nothing of this chunk
        end
      end
      if rows == 0
        continue;
      end
      same = uniform_int16(objs, with, b, widths(b));
      if same
        % The common layout: 16-bit codes side by side, read as such and
        % kept so until they are scaled; a channel a column.
        block = fread(fid, [widths(b) / 2, rows], 'int16=>int16', 0, machine)';
      else
        block = fread(fid, [widths(b), rows], 'uint8=>uint8');
      end
      for j = 1:numel(with)
        k = with(j);
        d = objs(k).index.daqmx;
        for r = 1:size(d.scalers, 1)
          if d.scalers(r, 2) + 1 ~= b
            continue;
          end
          if same
            v = block(:, d.scalers(r, 3) / 2 + 1);
          else
            v = scaler_values(block, d.scalers(r, :), big);
          end
          if objs(k).index.type == 4294967295
            objs = add_chunk(objs, k, v, d.scalers(r, 5));
          else
            objs = add_chunk(objs, k, v);
          end
        end
      end
    end
  end
end

function same = uniform_int16(objs, with, b, width)
  same = mod(width, 2) == 0;
  for j = 1:numel(with)
    d = objs(with(j)).index.daqmx;
    for r = 1:size(d.scalers, 1)
      if d.scalers(r, 2) + 1 == b
        same = same && d.scalers(r, 1) == 3 && d.scalers(r, 3) >= 0 && mod(d.scalers(r, 3), 2) == 0;
      end
    end
  end
end

function v = scaler_values(block, scaler, big)
  names = {'uint8', 'int8', 'uint16', 'int16', 'uint32', 'int32', 'uint64', 'int64', 'single', 'double'};
  if scaler(3) < 0
    bit = -1 - scaler(3);
    byte = floor(bit / 8);
    v = double(bitand(bitshift(block(byte + 1, :)', -mod(bit, 8)), 1));
    return;
  end
  if scaler(1) == 4294967295
    v = timestamps(reshape(block(scaler(3) + 1:scaler(3) + 16, :), [], 1), big);
    return;
  end
  w = daqmx_size(scaler(1), 0);
  x = typecast(reshape(block(scaler(3) + 1:scaler(3) + w, :), [], 1), names{scaler(1) + 1});
  if big
    x = swapbytes(x);
  end
  v = double(x(:));
end

% Keeps a chunk of an object's data; a DAQmx scaler's chunk by its scale id.
function objs = add_chunk(objs, k, v, scale)
  if nargin < 4
    scale = -1;
  end
  objs(k).nchunks = objs(k).nchunks + 1;
  objs(k).chunks{objs(k).nchunks} = {scale, v};
end

% The struct returned: file properties, groups in file order with their
% channels in file order.
function s = build(objs)
  s = struct('Properties', struct(), 'Groups', struct('Name', {}, 'Properties', {}, 'Channels', {}));
  groups = {};
  for k = 1:numel(objs)
    o = objs(k);
    if o.kind == 0
      s.Properties = properties_of(o.pnames, o.pvalues);
      continue;
    end
    g = find(strcmp(groups, o.group), 1);
    if isempty(g)
      groups{end + 1} = o.group;
      g = numel(groups);
      s.Groups(g).Name = o.group;
      s.Groups(g).Properties = struct();
      s.Groups(g).Channels = struct('Name', {}, 'Properties', {}, 'Data', {});
    end
    if o.kind == 1
      s.Groups(g).Properties = properties_of(o.pnames, o.pvalues);
    end
  end
  for k = 1:numel(objs)
    o = objs(k);
    if o.kind ~= 2
      continue;
    end
    g = find(strcmp(groups, o.group), 1);
    group = objs(arrayfun(@(x) x.kind == 1 && strcmp(x.group, o.group), objs));
    file = objs(arrayfun(@(x) x.kind == 0, objs));
    channel.Name = o.name;
    channel.Properties = properties_of(o.pnames, o.pvalues);
    channel.Data = scaled(o, group, file);
    s.Groups(g).Channels(end + 1) = channel;
  end
end

function p = properties_of(names, values)
  valid = true;
  for k = 1:numel(names)
    valid = valid && isvarname(names{k});
  end
  if valid
    p = struct();
    for k = 1:numel(names)
      p.(names{k}) = values{k};
    end
  elseif isempty(names)
    p = struct();
  else
    p = containers.Map(names, values, 'UniformValues', false);
  end
end

% A channel's data in its units: the raw values, or the DAQmx scalers'
% values, through the scales its properties (or its group's, or the file's)
% give.
function data = scaled(o, group, file)
  raw = {};
  ids = [];  % the scale ids of the DAQmx scalers, and their values
  scalers = {};
  for c = 1:o.nchunks
    entry = o.chunks{c};
    if entry{1} < 0
      raw{end + 1} = entry{2};
    else
      id = find(ids == entry{1}, 1);
      if isempty(id)
        ids(end + 1) = entry{1};
        id = numel(ids);
        scalers{id} = {};
      end
      scalers{id}{end + 1} = entry{2};
    end
  end
  if ~isempty(raw)
    if iscell(raw{1})
      data = vertcat(raw{:});
      return;
    end
    raw = vertcat(raw{:});
  else
    raw = zeros(0, 1);
  end
  for id = 1:numel(scalers)
    scalers{id} = vertcat(scalers{id}{:});
  end
  scalers = struct('ids', ids, 'values', {scalers});
  sources = {{o.pnames, o.pvalues}};
  if ~isempty(group)
    sources{end + 1} = {group(1).pnames, group(1).pvalues};
  end
  if ~isempty(file)
    sources{end + 1} = {file(1).pnames, file(1).pvalues};
  end
  for k = 1:numel(sources)
    names = sources{k}{1};
    values = sources{k}{2};
    count = scale_count(names, values);
    if count > 0
      status = lookup(names, values, 'NI_Scaling_Status', 'unscaled');
      if strcmp(status, 'scaled')
        break;
      end
      data = double(apply_scale(count - 1, names, values, raw, scalers));
      return;
    end
  end
  if isempty(scalers.ids)
    data = double(raw);
  else
    data = double(scalers.values{1});
  end
end

function n = scale_count(names, values)
  n = 0;
  hit = find(strcmp(names, 'NI_Number_Of_Scales'), 1);
  if ~isempty(hit)
    n = double(values{hit});
    return;
  end
  for k = 1:numel(names)
    name = names{k};
    if strncmp(name, 'NI_Scale[', 9) && numel(name) > 20 && strcmp(name(end - 10:end), '_Scale_Type')
      index = str2double(name(10:end - 12));
      if index >= 0 && index == round(index)
        n = max(n, index + 1);
      end
    end
  end
end

function v = lookup(names, values, name, default)
  hit = find(strcmp(names, name), 1);
  if isempty(hit)
    v = default;
  else
    v = values{hit};
  end
end

function data = apply_scale(index, names, values, raw, scalers, depth)
  if nargin < 6
    depth = 0;
  end
  if depth > numel(names)
    format_error(0, 'scales whose input sources go round in a circle');
  end
  if index < 0 || index == 4294967295
    data = raw;
    return;
  end
  prefix = sprintf('NI_Scale[%d]_', index);
  type = lookup(names, values, [prefix 'Scale_Type'], '');
  switch type
    case ''
      hit = find(scalers.ids == index, 1);
      if isempty(hit)
        data = raw;
      else
        data = scalers.values{hit};
      end
    case 'Linear'
      input = apply_scale(lookup(names, values, [prefix 'Linear_Input_Source'], 4294967295), ...
                          names, values, raw, scalers, depth + 1);
      data = double(input) * lookup(names, values, [prefix 'Linear_Slope'], 1);
      intercept = lookup(names, values, [prefix 'Linear_Y_Intercept'], 0);
      if intercept ~= 0
        data = data + intercept;
      end
    case 'Polynomial'
      input = apply_scale(lookup(names, values, [prefix 'Polynomial_Input_Source'], 4294967295), ...
                          names, values, raw, scalers, depth + 1);
      count = lookup(names, values, [prefix 'Polynomial_Coefficients_Size'], 4);
      input = double(input);
      data = zeros(size(input));
      for c = count - 1:-1:0
        data = data .* input + lookup(names, values, sprintf('%sPolynomial_Coefficients[%d]', prefix, c), 0);
      end
    case {'Add', 'Subtract'}
      left = apply_scale(lookup(names, values, [prefix type '_Left_Operand_Input_Source'], 4294967295), ...
                         names, values, raw, scalers, depth + 1);
      right = apply_scale(lookup(names, values, [prefix type '_Right_Operand_Input_Source'], 4294967295), ...
                          names, values, raw, scalers, depth + 1);
      if strcmp(type, 'Add')
        data = double(left) + double(right);
      else
        data = double(left) - double(right);
      end
    otherwise
      source = lookup(names, values, [prefix type '_Input_Source'], 4294967295);
      data = apply_scale(source, names, values, raw, scalers, depth + 1);
  end
end
