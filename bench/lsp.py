"""The language server's cost of one edit: a workspace of 500 files and
100,000 lines, one file open, edits that change a definition's arguments
so that a call in another file disagrees and agrees in turn. Prints the
CPU time of the server and its checks per edit (the difference between a
session with the edits and one without), and the time from each change
sent to its diagnostics received. Numbers only: nothing passes or fails.
Usage: bench/lsp.py LINTARO"""
import os
import resource
import statistics
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'tests', 'lsp'))
from lsp_client import Client, uri_of  # noqa: E402

FILES, MODULES, EDITS = 500, 10, 20


def module(f, m, arguments):
    callee = 'S%03d%d' % ((f + 1) % FILES, m)
    return ''.join([
        '      SUBROUTINE S%03d%d(%s)\n' % (f, m, arguments),
        'C     a generated module of the benchmark workspace\n',
        '      INTEGER N, I, K\n',
        '      REAL A(N), W, X\n',
        '      COMMON /C%02d/ X(10), K\n' % (f % 20),
        '      DO 10 I = 1, N\n',
        '         A(I) = A(I) * 0.5 + X(MOD(I, 10) + 1)\n',
        '         IF (A(I) .GT. 100.0) A(I) = 100.0\n',
        '   10 CONTINUE\n',
        '      W = A(1) + REAL(K)\n',
        '      K = K + 1\n',
        '      IF (W .GT. 0.0) THEN\n',
        '         CALL %s(A, N)\n' % callee,
        '      ELSE\n',
        '         W = W - 1.0\n',
        '      END IF\n',
        '      WRITE (6, 20) W\n',
        '   20 FORMAT (1X, F10.2)\n',
        '      RETURN\n',
        '      END\n',
    ])


def file_text(f, arguments='A, N'):
    return ''.join(module(f, m, arguments if m == 0 else 'A, N') for m in range(MODULES))


def session(binary, root, edits):
    """Runs one session; returns the CPU seconds of the server and its
    checks, and the latencies of the edits."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    c = Client([binary, '--lsp'])
    c.initialize(root)
    first = os.path.join(root, 'f000.f')
    c.open(first, file_text(0))
    c.diagnostics(uri_of(first), timeout=120)
    latencies = []
    for v in range(2, 2 + edits):
        # Every other edit gives S0000 a third argument: the call in f499.f
        # disagrees, then agrees again.
        text = file_text(0, 'A, N, M' if v % 2 == 0 else 'A, N')
        sent = time.monotonic()
        c.change(first, text, v)
        c.diagnostics(uri_of(first), version=v, timeout=120)
        latencies.append(time.monotonic() - sent)
        c.drop_pending()
    c.shutdown(timeout=120)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, latencies


def main():
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as root:
        lines = 0
        for f in range(FILES):
            text = file_text(f)
            lines += text.count('\n')
            with open(os.path.join(root, 'f%03d.f' % f), 'w') as out:
                out.write(text)
        # The best of three of each session, against the noise of the machine.
        base = min(session(binary, root, 0)[0] for _ in range(3))
        runs = [session(binary, root, EDITS) for _ in range(3)]
        cpu = min(r[0] for r in runs)
        latencies = min((r[1] for r in runs), key=statistics.median)
        per_edit = (cpu - base) / EDITS
        label = 'language server: one edit of %d files, %d lines' % (FILES, lines)
        print('%-52s %.1f ms CPU per edit, checked and published' % (label, per_edit * 1000))
        print('%-52s %.0f ms median, %.0f ms at most (a %.0f ms pause included)' % (
            'language server: change sent to diagnostics received', statistics.median(latencies) * 1000,
            max(latencies) * 1000, 100))


main()
