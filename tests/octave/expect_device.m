function expect_device(s, name, number, type, category, serial)
  % Requires s to be a 1-by-1 device property struct: the five fields in
  % their order, the three numbers uint64 scalars, and these values.
  % Numbers are given as uint64 or as doubles that hold them exactly.
  assert(isstruct(s) && isequal(size(s), [1 1]), 'not a 1-by-1 struct');
  assert(fieldnames(s), {'DeviceName'; 'ProductNumber'; 'ProductType'; 'ProductCategory'; 'SerialNumber'});
  assert(ischar(s.DeviceName) && ischar(s.ProductType), 'a text field is not char');
  assert(s.DeviceName, name);
  assert(s.ProductType, type);
  numbers = {'ProductNumber', number; 'ProductCategory', category; 'SerialNumber', serial};
  for k = 1:rows(numbers)
    value = s.(numbers{k, 1});
    assert(class(value), 'uint64');
    assert(isreal(value) && isequal(size(value), [1 1]), '%s is not a real scalar', numbers{k, 1});
    assert(value == uint64(numbers{k, 2}), '%s is %s, expected %s', numbers{k, 1}, num2str(value), ...
           num2str(uint64(numbers{k, 2})));
  end
end
