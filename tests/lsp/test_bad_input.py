"""The language server under input that breaks things: buffers in any
state, garbage on the wire, a workspace of 10,000 files, files that go
away or cannot be read. The server must answer after each, and end
cleanly. Usage: test_bad_input.py LINTARO"""
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lsp_client import Client, check, run_tests, uri_of, write_files  # noqa: E402

def alive(c, what):
    """The server still answers a request."""
    ident = c.request('lintaro/noSuchMethod')
    check(c.response(ident, timeout=60)['error']['code'] == -32601, 'the server answers after ' + what)


BUFFERS = [
    ('half a statement', '      PROGRAM P\n      CALL SOLVE(X,\n'),
    ('an open character constant', "      PROGRAM P\n      X = 'abc\n      END\n"),
    ('NUL bytes', '      PROGRAM P\n      X = 1\x00\x00 + \x002\n\x00\n      END\n'),
    ('10,000 continuation lines', '      PROGRAM P\n      X = 1\n' + '     &  + 1\n' * 10000 + '      END\n'),
    ('a line of 100,000 characters', '      PROGRAM P\n      X = ' + '1+' * 50000 + '1\n      END\n'),
    ('an empty buffer', ''),
    ('no line end at all', '      END'),
    ('carriage returns only', '      PROGRAM P\r      END\r'),
    ('characters of every plane', '      PROGRAM P\nC \u00e9\u4e2d\U0001f600\ufffd\n      X = "\U0001f600\n      END\n'),
    ('only continuation lines', '     &X\n' * 50),
    ('labels and statements out of order', '   10 END\n      GOTO 10\n      SUBROUTINE\n'),
]


def buffers(binary, root):
    path = os.path.join(root, 'edit.f')
    c = Client([binary, '--lsp'])
    c.initialize(root)
    c.open(path, '      PROGRAM P\n      END\n')
    c.diagnostics(uri_of(path), version=1)
    version = 1
    for what, text in BUFFERS:
        version += 1
        c.change(path, text, version)
        found = c.diagnostics(uri_of(path), version=version, timeout=60)
        check(isinstance(found, list), 'diagnostics for ' + what)
        for d in found:
            r = d['range']
            check(0 <= r['start']['line'] <= r['end']['line'] and r['start']['character'] >= 0,
                  'a range for %s: %r' % (what, r))
    # Ranges that point outside the text, from a client that sends them.
    c.notify('textDocument/didChange', {'textDocument': {'uri': uri_of(path), 'version': 100},
                                        'contentChanges': [{'range': {'start': {'line': 99, 'character': -4},
                                                                      'end': {'line': -1, 'character': 1e9}},
                                                            'text': 'X'}, {'text': 5}, {}]})
    c.diagnostics(uri_of(path), version=100)
    alive(c, 'edits of every kind')
    c.shutdown()


def garbage(binary, root):
    c = Client([binary, '--lsp'])
    c.initialize(root)
    rng = random.Random(21)
    pieces = [b'Content-Length: ', b'\r\n', b'\r\n\r\n', b'{', b'}', b'"', b'\x00', b'\xff\xfe',
              b'{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":5}}',
              b'{"jsonrpc":"2.0","id":[1],"method":"x"}', b'{"id":{"a":1},"method":7}', b'[]', b'null',
              b'{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"contentChanges":"x"}}',
              b'{"jsonrpc":"2.0","id":9,"method":"shutdown","params":[]}']
    for _ in range(300):
        chunk = b''.join(rng.choice(pieces) for _ in range(rng.randint(1, 6)))
        if rng.random() < 0.3:
            chunk = b'Content-Length: %d\r\n\r\n' % rng.randint(0, len(chunk) + 3) + chunk
        c.send_bytes(chunk)
    # Whatever the garbage left half-read is given up after a pause.
    time.sleep(2.5)
    c.send_bytes(b'\r\n\r\n')
    ident = c.request('lintaro/noSuchMethod')
    reply = c.response(ident, timeout=30)
    check('error' in reply, 'an answer after the garbage: %r' % reply)
    # JSON nested a million deep.
    body = b'[' * 1000000 + b']' * 1000000
    c.send_bytes(b'Content-Length: %d\r\n\r\n' % len(body) + body)
    # Settings nested as deep.
    body = (b'{"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":{"settings":' +
            b'{"lintaro":' * 100000 + b'[]' + b'}' * 100000 + b'}}')
    c.send_bytes(b'Content-Length: %d\r\n\r\n' % len(body) + body)
    # The garbage may have held a shutdown request: any error answers.
    ident = c.request('lintaro/noSuchMethod')
    check('error' in c.response(ident, timeout=30), 'an answer after JSON nested deep')
    c.proc.stdin.close()
    check(c.proc.wait(30) in (0, 1), 'the end of the input ends the server')


def many_files(binary, root):
    # 10,000 files in 100 folders, each a subroutine that calls the next.
    n = 10000
    for i in range(n):
        folder = os.path.join(root, 'd%02d' % (i % 100))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, 's%05d.f' % i), 'w') as f:
            f.write('      SUBROUTINE S%05d(A)\n      REAL A\n      CALL S%05d(A)\n      END\n' % (i, (i + 1) % n))
    main = os.path.join(root, 'main.f')
    with open(main, 'w') as f:
        f.write('      PROGRAM MAIN\n      REAL X\n      X = 1.0\n      CALL S00000(X, 1)\n      END\n')
    c = Client([binary, '--lsp'])
    c.initialize(root)
    started = time.monotonic()
    c.open(main, open(main).read())
    found = c.diagnostics(uri_of(main), timeout=240)
    print('10,000 files: first diagnostics after %.2f s' % (time.monotonic() - started))
    check([d['code'] for d in found] == ['A003'], 'the mismatch across 10,000 files: %r' % found)
    alive(c, 'a workspace of 10,000 files')
    c.shutdown(timeout=60)


def vanishing_files(binary, root):
    main, solve = write_files(root, (('main.f', '      PROGRAM MAIN\n      CALL SOLVE\n      END\n'),
                                     ('solve.f', '      SUBROUTINE SOLVE\n      RETURN\n      END\n')))
    c = Client([binary, '--lsp'])
    c.initialize(root)
    c.open(main, open(main).read())
    check(c.diagnostics(uri_of(main)) == [], 'both files there: clean')
    os.remove(solve)
    c.notify('workspace/didChangeWatchedFiles', {'changes': [{'uri': uri_of(solve), 'type': 3}]})
    found = c.diagnostics(uri_of(main))
    check([d['code'] for d in found] == ['A009'], 'solve.f deleted: SOLVE is never defined: %r' % found)
    # A file made unreadable; root reads it all the same.
    if os.getuid() != 0:
        with open(solve, 'w') as f:
            f.write('      SUBROUTINE SOLVE\n      RETURN\n      END\n')
        os.chmod(solve, 0)
        c.notify('workspace/didChangeWatchedFiles', {'changes': []})
        found = c.diagnostics(uri_of(solve))
        check([d['code'] for d in found] == ['F001'], 'an unreadable file is a finding at it: %r' % found)
        os.remove(solve)
        c.notify('workspace/didChangeWatchedFiles', {'changes': []})
        check(c.diagnostics(uri_of(solve)) == [], 'and gone, its finding is cleared')
    # A list of files naming one that is gone and a folder: each is a
    # finding at its own name, and the rest is checked. A FIFO, which
    # would never end, is passed over, listed or found.
    os.mkdir(os.path.join(root, 'folder.f'))
    os.mkfifo(os.path.join(root, 'pipe.f'))
    with open(os.path.join(root, '.lintaro-workspace'), 'w') as f:
        f.write('# the program\nmain.f\n  solve.f  \nfolder.f\npipe.f # a FIFO\n\n')
    c.notify('workspace/didChangeWatchedFiles', {'changes': []})
    for name in ('solve.f', 'folder.f'):
        found = c.diagnostics(uri_of(os.path.join(root, name)))
        check([d['code'] for d in found] == ['F001'], 'the file that cannot be opened, %s: %r' % (name, found))
    # The list and the folder go away: the workspace is searched again.
    os.remove(os.path.join(root, '.lintaro-workspace'))
    os.rmdir(os.path.join(root, 'folder.f'))
    os.remove(os.path.join(root, 'pipe.f'))
    c.notify('textDocument/didChange', {'textDocument': {'uri': uri_of(main), 'version': 2},
                                        'contentChanges': [{'text': '      END\n'}]})
    c.diagnostics(uri_of(main), version=2)
    alive(c, 'files that went away')
    c.shutdown()


run_tests((buffers, garbage, many_files, vanishing_files))
