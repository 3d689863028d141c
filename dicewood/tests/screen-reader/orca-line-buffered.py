# SPDX-License-Identifier: MIT
# Orca as installed, but its debug log written line by line, so that a driver can read it live.
import builtins, sys
_open = builtins.open
def _line_buffered(file, mode='r', *args, **kwargs):
    if mode == 'w' and isinstance(file, str) and file.endswith('orca.log'):
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
sys.argv[0] = '/usr/bin/orca'
exec(compile(_open('/usr/bin/orca').read(), '/usr/bin/orca', 'exec'))
