"""The language server driven by a scripted client: a two-file program
whose files' findings follow the edits of one of them, the ranges of
findings, settings, and the protocol's answers to requests it does not
serve. Usage: test_protocol.py LINTARO"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lsp_client import Client, check, run_tests, uri_of, write_files  # noqa: E402

MAIN = """      PROGRAM MAIN
      REAL X
      X = 1.0
      CALL SOLVE(X, 2)
      WRITE (6, *) X
      END
"""
SOLVE = """      SUBROUTINE SOLVE(A, N)
      REAL A
      INTEGER N
      A = A * N
      END
"""
# One argument fewer than the call passes.
SOLVE_ONE = """      SUBROUTINE SOLVE(A)
      REAL A
      A = A * 2.0
      END
"""

def codes(diagnostics):
    return sorted(d['code'] for d in diagnostics)


def whole_program(binary, root):
    main, solve = write_files(root, (('main.f', MAIN), ('solve.f', SOLVE)))
    # Started elsewhere: the workspace folder, not the server's directory,
    # is where the files are found.
    c = Client([binary, '--lsp'], cwd='/')
    result = c.initialize(root)
    sync = result['result']['capabilities']['textDocumentSync']
    check(sync['change'] == 1 and sync['openClose'], 'full text synchronisation is offered: %r' % sync)

    # Only solve.f is open: main.f is read from disk.
    c.open(solve, SOLVE)
    check(c.diagnostics(uri_of(solve)) == [], 'the program as it stands has no findings')

    # The definition loses an argument, unsaved: the call in main.f,
    # which is not open, now disagrees with it.
    c.change(solve, SOLVE_ONE, 2)
    on_main = c.diagnostics(uri_of(main))
    check(codes(on_main) == ['A003'], 'the call in main.f draws the mismatch: %r' % on_main)
    if on_main:
        d = on_main[0]
        check(d['range'] == {'start': {'line': 3, 'character': 0}, 'end': {'line': 3, 'character': 22}},
              'a finding without a column covers its whole line: %r' % d['range'])
        check(d['source'] == 'lintaro' and d['severity'] == 2, 'source and severity: %r' % d)
        related = d.get('relatedInformation', [])
        check(len(related) == 1 and related[0]['location']['uri'] == uri_of(solve) and
              related[0]['location']['range']['start'] == {'line': 0, 'character': 0},
              'the definition is the related place: %r' % related)
        check('2 arguments here, 1 argument in module SOLVE' in d['message'], 'the message: %r' % d['message'])
    check(c.diagnostics(uri_of(solve), version=2) == [], 'the open file is published after each check')

    # The same change with the switch that ignores the code: nothing.
    c.notify('workspace/didChangeConfiguration', {'settings': {'lintaro': {'switches': ['-ignore=A003']}}})
    check(c.diagnostics(uri_of(main)) == [], 'a setting of the client clears the ignored finding')
    c.notify('workspace/didChangeConfiguration', {'settings': []})
    check(codes(c.diagnostics(uri_of(main))) == ['A003'], 'an empty list of settings brings it back')

    # Fixed again: main.f's finding is cleared with an empty list.
    c.change(solve, SOLVE, 3)
    check(c.diagnostics(uri_of(main)) == [], 'the fix clears the finding in main.f')
    check(c.diagnostics(uri_of(solve), version=3) == [], 'and solve.f is clean')

    # A suppression comment in the open buffer applies like on the command line.
    c.open(main, MAIN)
    c.diagnostics(uri_of(main), version=1)
    c.change(solve, SOLVE_ONE, 4)
    check(codes(c.diagnostics(uri_of(main), version=1)) == ['A003'], 'the open main.f shows the mismatch')
    c.change(main, MAIN.replace('      CALL SOLVE(X, 2)\n', 'C     lintaro: ignore A003\n      CALL SOLVE(X, 2)\n'), 2)
    check(c.diagnostics(uri_of(main), version=2) == [], 'a suppression comment typed into the buffer')

    # Closing the buffer: main.f is read from disk again, without the comment.
    c.notify('textDocument/didClose', {'textDocument': {'uri': uri_of(main)}})
    check(codes(c.diagnostics(uri_of(main))) == ['A003'], 'closed, the file on disk counts again')

    result, status = c.shutdown()
    check(result.get('result', 'missing') is None and status == 0, 'shutdown and exit: %r %r' % (result, status))


def includes_and_projects(binary, root):
    # An INCLUDE file in a folder named by the client's -include setting,
    # open and edited: its buffer is read in place of the file.
    decl, main, solve = write_files(root, (
        ('inc/decl.inc', '      INTEGER N\n'),
        ('main.f', "      PROGRAM MAIN\n      INCLUDE 'decl.inc'\n      N = 2\n      CALL SOLVE(N)\n      END\n"),
        ('solve.f', '      SUBROUTINE SOLVE(K)\n      INTEGER K\n      K = K + 1\n      END\n')))
    # solve.f's project file, newer than a solve.f that has since been
    # changed to take a REAL: the project file is read, so no mismatch.
    subprocess.run([binary, '-project', 'solve.f'], cwd=root, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True,
                   env=dict(os.environ, ASAN_OPTIONS='detect_leaks=0'))
    with open(solve, 'w') as f:
        f.write('      SUBROUTINE SOLVE(K)\n      REAL K\n      K = K + 1\n      END\n')
    past = time.time() - 100
    os.utime(solve, (past, past))

    c = Client([binary, '--lsp'])
    c.initialize(root, options=['-include=inc'])
    c.open(main, open(main).read())
    check(c.diagnostics(uri_of(main)) == [], 'the include file is found, the project file read: clean')
    c.open(decl, '      REAL N\n')
    found = c.diagnostics(uri_of(main), version=1)
    check(codes(found) == ['A004'], 'the edited include file makes N a REAL: %r' % found)
    c.change(decl, '      INTEGER N\n      N = \n', 2)
    found = c.diagnostics(uri_of(decl), version=2)
    check(found and found[0]['code'] == 'S001' and found[0]['range']['start']['line'] == 1,
          'a finding in the include file is published at it: %r' % found)
    c.change(decl, '      INTEGER N\n', 3)
    check(c.diagnostics(uri_of(decl), version=3) == [], 'and cleared')
    # Open, solve.f itself counts, with its REAL argument.
    c.open(solve, open(solve).read())
    c.diagnostics(uri_of(solve), version=1)
    found = c.latest(uri_of(main))
    check(codes(found) == ['A004'], 'the open source is read, not its project file: %r' % found)
    c.shutdown()


def baseline(binary, root):
    # Today's finding is in the baseline, written by a command-line run;
    # the server given the baseline shows only what the edit adds.
    main, solve = write_files(root, (('main.f', MAIN), ('solve.f', SOLVE_ONE)))
    subprocess.run([binary, '-writebaseline=known.baseline', 'main.f', 'solve.f'], cwd=root,
                   stdout=subprocess.DEVNULL, check=True, env=dict(os.environ, ASAN_OPTIONS='detect_leaks=0'))
    c = Client([binary, '--lsp'])
    c.initialize(root, options={'switches': ['-baseline=known.baseline', '-writebaseline=elsewhere']})
    c.open(main, MAIN)
    check(c.diagnostics(uri_of(main)) == [], 'the finding in the baseline is not shown')
    c.change(main, MAIN.replace('      X = 1.0\n', "      X = 1.0 + 'A'\n"), 2)
    check(codes(c.diagnostics(uri_of(main), version=2)) == ['T003'], 'a new finding is')
    c.shutdown()
    check(not os.path.exists(os.path.join(root, 'elsewhere')), 'the client cannot make the server write a baseline')


def ranges(binary, root):
    # A column past a tab and a two-byte character: the token is the
    # operator //, checker's column 18, UTF-16 positions 9 to 11 of the line.
    text = "      PROGRAM P\n      INTEGER I\n\tI = 'é' // 2\n      WRITE (6, *) I\n      END\n"
    path = os.path.join(root, 'ranges.f')
    c = Client([binary, '--lsp'])
    c.initialize(root)
    c.open(path, text)
    found = {d['code']: d for d in c.diagnostics(uri_of(path))}
    check('T003' in found, 'the type mismatch is found: %r' % list(found))
    if 'T003' in found:
        check(found['T003']['range'] == {'start': {'line': 2, 'character': 9}, 'end': {'line': 2, 'character': 11}},
              'the token at the column in UTF-16 units: %r' % found['T003']['range'])
        check(found['T003']['severity'] == 1, 'an error is severity 1')
    c.shutdown()


def protocol_answers(binary, root):
    c = Client([binary, '--lsp'])
    before = c.request('textDocument/hover')
    check(c.response(before)['error']['code'] == -32002, 'a request before initialize')
    c.initialize(root)
    unknown = c.request('textDocument/hover', {'textDocument': {'uri': 'file:///x.f'}})
    check(c.response(unknown)['error']['code'] == -32601, 'an unknown request: method not found')
    c.notify('$/unknownNotification', {'x': 1})
    c.send_bytes(b'Content-Length: 9\r\n\r\n{"bad": }')
    check(c.wait_for(lambda m: m.get('error', {}).get('code') == -32700)['id'] is None, 'invalid JSON: parse error')
    c.send({'jsonrpc': '2.0', 'id': 77, 'params': {}})
    check(c.response(77)['error']['code'] == -32600, 'a request without a method')
    # A length one short of the body, then a good request: the broken one
    # draws a parse error and the next is still answered.
    body = b'{"jsonrpc":"2.0","id":5,"method":"nothing"}'
    c.send_bytes(b'Content-Length: %d\r\n\r\n' % (len(body) - 1) + body)
    after = c.request('textDocument/definition')
    check(c.response(after)['error']['code'] == -32601, 'the message after a short length is answered')
    # A length far beyond the body: given up after a pause, and the next
    # message is read.
    c.send_bytes(b'Content-Length: 100000\r\n\r\n{"jsonrpc":"2.0"}')
    late = c.request('textDocument/references')
    check(c.response(late, timeout=30)['error']['code'] == -32601, 'the message after a long length is answered')
    again = c.request('initialize', {})
    check(c.response(again)['error']['code'] == -32600, 'a second initialize is refused')
    shut = c.request('shutdown')
    c.response(shut)
    after_shutdown = c.request('textDocument/hover')
    check(c.response(after_shutdown)['error']['code'] == -32600, 'a request after shutdown')
    c.notify('exit')
    check(c.proc.wait(20) == 0, 'exit after shutdown ends with status 0')

    # The input ends without exit: the server ends too.
    c = Client([binary, '--lsp'])
    c.initialize(root)
    c.proc.stdin.close()
    check(c.proc.wait(20) == 1, 'the end of the input ends the server, status 1 without shutdown')


def debounce(binary, root):
    path = os.path.join(root, 'typed.f')
    c = Client([binary, '--lsp'])
    c.initialize(root)
    c.open(path, '      PROGRAM T\n      END\n')
    c.diagnostics(uri_of(path), version=1)
    # Twenty changes in a row, as from typing: one check, of the last text.
    for v in range(2, 22):
        c.change(path, '      PROGRAM T\n      I = %d\n      END\n' % v, v)
    last = c.diagnostics(uri_of(path), version=21)
    check(codes(last) == ['U004'], 'the last text is checked: %r' % last)
    time.sleep(0.5)
    try:
        c.wait_for(lambda m: m.get('method') == 'textDocument/publishDiagnostics', timeout=0.5)
        earlier = True
    except AssertionError:
        earlier = False
    stale = [m for m in c.pending if m.get('method') == 'textDocument/publishDiagnostics']
    check(not earlier and not stale, 'no check of an earlier text was published: %r' % stale)
    c.shutdown()


def preprocessed_sources(binary, root):
    # A .F file in a folder of its own: found in the workspace and read
    # through cpp from disk, then open and edited, its buffer given to cpp.
    # The #include'd header is looked for beside the file either way, and
    # the finding is at the line of the original file.
    text = ('      PROGRAM MAIN\n#include "decl.h"\n#ifdef TWO\n      CALL SOLVE(X, 2)\n'
            '#else\n      CALL SOLVE(X)\n#endif\n      END\n')
    main, _, solve = write_files(root, (('src/main.F', text), ('src/decl.h', '      REAL X\n      X = 1.0\n'),
                                        ('solve.f', SOLVE)))
    c = Client([binary, '--lsp'])
    c.initialize(root)
    c.open(solve, SOLVE)
    found = c.diagnostics(uri_of(main))
    check(codes(found) == ['A003'] and found[0]['range']['start']['line'] == 5,
          'the .F file on disk is checked, its call at its own line 6: %r' % found)
    c.open(main, '#define TWO\n' + text)
    check(c.diagnostics(uri_of(main), version=1) == [], 'the macro defined in the buffer takes the other branch')
    c.change(main, text.replace('CALL SOLVE(X)', 'CALL SOLVE(Y)'), 2)
    found = c.diagnostics(uri_of(main), version=2)
    check(sorted(d['range']['start']['line'] for d in found) == [5, 5],
          'the edited branch draws its findings at line 6: %r' % found)
    c.shutdown()


def configuration_file(binary, root):
    # The workspace's lintaro.toml holds for the server's checks as for a
    # run in that folder; the client's settings still come after it.
    main, _, _ = write_files(root, (('main.f', MAIN), ('solve.f', SOLVE_ONE),
                                    ('lintaro.toml', 'ignore = ["A003"]\n')))
    c = Client([binary, '--lsp'], cwd='/')
    c.initialize(root)
    c.open(main, MAIN)
    check(c.diagnostics(uri_of(main)) == [], 'the configuration file ignores A003')
    c.notify('workspace/didChangeConfiguration', {'settings': ['-ignore=T']})
    check(codes(c.diagnostics(uri_of(main))) == ['A003'], 'the client\'s -ignore takes the place of the file\'s')
    c.shutdown()


run_tests((whole_program, includes_and_projects, preprocessed_sources, configuration_file, baseline, ranges,
           protocol_answers, debounce))
