function problems = shared_language(lines)
  % The constructs in lines (a cell of texts, one a line) that MATLAB or
  % Octave 7 would not run alike, as "line N: what" texts. Strings and
  % comments are set aside first: a quote after a name, a closing bracket, a
  % dot or another quote is a transpose, any other opens a char string.
  problems = {};
  in_block = false;
  for n = 1:numel(lines)
    line = lines{n};
    if ~isempty(regexp(line, '^\s*%\{\s*$', 'once'))
      in_block = true;
      continue;
    end
    if in_block
      in_block = isempty(regexp(line, '^\s*%\}\s*$', 'once'));
      continue;
    end
    code = code_of(line);
    for rule = rules()'
      if ~isempty(regexp(code, rule{1}, 'once'))
        problems{end + 1} = sprintf('line %d: %s: %s', n, rule{2}, strtrim(line)); %#ok<AGROW>
      end
    end
  end
end

function list = rules()
  % Pattern on the code alone, and what it finds.
  list = {'"', 'a double-quoted string';
          '#', 'a # comment or character';
          '!', 'the ! operator (give ~ or ~=)';
          '\+\+|--(?=\s*[A-Za-z_;,)]|\s*$)', 'an increment or decrement';
          '[-+*/^|&]=', 'an assignment operator such as +=';
          '(?<![A-Za-z0-9_.])(printf|puts|fputs|fdisp|endif|endfor|endwhile|endfunction|endswitch|end_try_catch|end_unwind_protect|unwind_protect|endclassdef|endmethods|endproperties|endevents)(?![A-Za-z0-9_])', ...
          'a name only Octave knows'};
end

function code = code_of(line)
  % The line with its strings emptied and its comment and continuation cut.
  code = line;
  k = 1;
  quoted = false;
  while k <= numel(code)
    c = code(k);
    if quoted
      if c == ''''
        if k < numel(code) && code(k + 1) == ''''
          code(k:k + 1) = 'xx';
          k = k + 2;
          continue;
        end
        quoted = false;
      else
        code(k) = 'x';
      end
    elseif c == ''''
      quoted = ~(k > 1 && ~isempty(regexp(code(k - 1), '[A-Za-z0-9_)\]}.'']', 'once')));
    elseif c == '%' || (c == '.' && k + 2 <= numel(code) && strcmp(code(k:k + 2), '...'))
      code = code(1:k - 1);
      break;
    end
    k = k + 1;
  end
end
