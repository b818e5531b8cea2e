function varargout = given(task, args, usage, kinds, required)
%GIVEN The arguments of a qatodaqmx method or function, checked by kind.
%   [h, a, b] = qatodaqmx.internal.given(t, varargin, usage, kinds, required)
%   gives the handle of the live qatodaqmx.Task t (none when t is []),
%   then one value per kind, each [] when not given. A missing (fewer than
%   required), extra or wrong-class argument is refused with
%   "qatodaqmx:Task:arguments" and the usage line, before any driver call.
%   Kinds:
%     'text'     a row of characters ('' too; a string scalar becomes one)
%     'number'   a real numeric or logical scalar, or [] for its default
%     'numbers'  a real numeric array, such as a range [min max]
%     'either'   text or real numbers
%     'samples'  a real numeric or logical matrix
%     'any'      anything, for the caller to check
%     {texts}    one of these texts, in any letter case (given as listed)
%     'options'  last: the rest, name-value pairs, as one cell; they begin
%                at the first text after the required arguments where
%                another kind stands
if isempty(task)
  varargout{1} = [];
else
  varargout{1} = qatodaqmx.internal.live(task);
end
positional = numel(kinds);
with_options = positional > 0 && ischar(kinds{end}) && strcmp(kinds{end}, 'options');
if with_options
  positional = positional - 1;
end
if numel(args) < required
  refuse(usage, 'Too few arguments');
end
count = min(numel(args), positional);
if with_options
  for k = required + 1:count
    if ischar(args{k}) && ~(iscell(kinds{k}) || any(strcmp(kinds{k}, {'text', 'either', 'any'})))
      count = k - 1;
      break;
    end
  end
elseif numel(args) > positional
  refuse(usage, 'Too many arguments');
end
for k = 1:count
  [ok, args{k}, wanted] = of_kind(args{k}, kinds{k});
  if ~ok
    refuse(usage, sprintf('Argument %d must be %s', k, wanted));
  end
end
varargout(2:positional + 1) = [args(1:count), cell(1, positional - count)];
if with_options
  varargout{positional + 2} = args(count + 1:end);
end
end

function [ok, value, wanted] = of_kind(value, kind)
% Whether value is of the kind, the value as the caller takes it, and the
% kind in words.
if isa(value, 'string') && isscalar(value)
  value = char(value);
end
is_text = ischar(value) && (isempty(value) || size(value, 1) == 1);
is_real = (isnumeric(value) || islogical(value)) && isreal(value) && ndims(value) == 2;
if iscell(kind)
  match = [];
  if is_text
    match = find(strcmpi(value, kind), 1);
  end
  ok = ~isempty(match);
  if ok
    value = kind{match};
  end
  wanted = sprintf('one of ''%s''', strjoin(kind, ''', '''));
  return;
end
switch kind
  case 'text'
    ok = is_text;
    wanted = 'text';
  case 'number'
    ok = is_real && (isscalar(value) || isempty(value));
    wanted = 'a real number';
  case 'numbers'
    ok = is_real && ~islogical(value);
    wanted = 'real numbers, such as [min max]';
  case 'either'
    ok = is_text || (is_real && ~islogical(value));
    wanted = 'text or real numbers';
  case 'samples'
    ok = is_real && ~isempty(value);
    wanted = 'a numeric or logical matrix of samples';
  otherwise
    ok = true;
    wanted = 'any value';
end
end

function refuse(usage, problem)
error('qatodaqmx:Task:arguments', '%s. Usage: %s', problem, usage);
end
