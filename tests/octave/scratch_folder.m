function [folder, gone] = scratch_folder(name)
  % A new folder of the case's own, removed with what it holds when gone
  % goes: [folder, gone] = scratch_folder(). With a name, the folder of this
  % Octave process of that name instead, apart from a parallel run's; it
  % is made when missing and kept, for a suite that writes into it again
  % and again.
  if nargin > 0
    folder = fullfile(tempdir(), sprintf('qatodaqmx_%s_%d', name, getpid()));
    if ~exist(folder, 'dir')
      mkdir(folder);
    end
    return;
  end
  folder = tempname();
  mkdir(folder);
  gone = onCleanup(@() remove_folder(folder));
end

function remove_folder(folder)
  confirm_recursive_rmdir(false);
  rmdir(folder, 's');
end
