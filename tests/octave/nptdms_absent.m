function absent = nptdms_absent(what)
  % True where the clone has no npTDMS to compare with: no folder named in
  % QATODAQMX_NPTDMS_DIR and no ../shared/vendor beside the clone (a clone
  % of its own, where the vendor's copies are not). It then prints what is
  % left unchecked as a figures line, so that the run's summary shows it.
  % Where the vendor's folder is there, npTDMS must work: a broken or
  % missing npTDMS in it fails the checks.
  here = fileparts(mfilename('fullpath'));
  absent = isempty(getenv('QATODAQMX_NPTDMS_DIR')) && ...
           ~exist(fullfile(here, '..', '..', '..', 'shared', 'vendor'), 'dir');
  if absent
    printf('figures: npTDMS check skipped (no ../shared/vendor beside the clone): %s\n', what);
  end
end
