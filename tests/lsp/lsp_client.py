"""A scripted client of the language protocol for the tests and the bench:
frames messages, reads the server's with a deadline, and keeps every
notification it has seen."""
import json
import os
import select
import subprocess
import sys
import tempfile
import time


class ServerGone(Exception):
    pass


class Client:
    started = []   # every client of the run, for the final look at their servers

    def __init__(self, argv, cwd=None, env=None):
        Client.started.append(self)
        self.failed_checks = []   # the server's messages of checks that did not complete
        env = dict(os.environ if env is None else env)
        env.setdefault('ASAN_OPTIONS', 'detect_leaks=0')
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, cwd=cwd, env=env)
        self.buffer = b''
        self.next_id = 1
        self.pending = []   # messages read but not yet asked for

    # Writing

    def send_bytes(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def send(self, message):
        body = json.dumps(message).encode()
        self.send_bytes(b'Content-Length: %d\r\n\r\n' % len(body) + body)

    def notify(self, method, params=None):
        self.send({'jsonrpc': '2.0', 'method': method, 'params': params or {}})

    def request(self, method, params=None):
        ident = self.next_id
        self.next_id += 1
        self.send({'jsonrpc': '2.0', 'id': ident, 'method': method, 'params': params or {}})
        return ident

    # Reading

    def _read_some(self, deadline):
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        ready, _, _ = select.select([self.proc.stdout], [], [], left)
        if not ready:
            return False
        chunk = os.read(self.proc.stdout.fileno(), 65536)
        if not chunk:
            raise ServerGone('the server closed its output')
        self.buffer += chunk
        return True

    def _take_message(self):
        end = self.buffer.find(b'\r\n\r\n')
        if end < 0:
            return None
        length = None
        for line in self.buffer[:end].split(b'\r\n'):
            name, _, value = line.partition(b':')
            if name.strip().lower() == b'content-length':
                length = int(value)
        assert length is not None, 'a header without Content-Length: %r' % self.buffer[:end]
        if len(self.buffer) < end + 4 + length:
            return None
        body = self.buffer[end + 4:end + 4 + length]
        self.buffer = self.buffer[end + 4 + length:]
        message = json.loads(body)
        if message.get('method') == 'window/logMessage' and message['params'].get('type') == 1:
            self.failed_checks.append(message['params']['message'])
        return message

    def wait_for(self, predicate, timeout=20.0, what='a message'):
        """The first message, read now or before, that satisfies the
        predicate; the others stay for later calls."""
        for i, m in enumerate(self.pending):
            if predicate(m):
                return self.pending.pop(i)
        deadline = time.monotonic() + timeout
        while True:
            m = self._take_message()
            if m is not None:
                if predicate(m):
                    return m
                self.pending.append(m)
                continue
            if not self._read_some(deadline):
                raise AssertionError('timed out waiting for %s; seen: %s' % (what, self.pending[-5:]))

    def response(self, ident, timeout=20.0):
        return self.wait_for(lambda m: m.get('id') == ident and 'method' not in m, timeout,
                             'the response to request %r' % ident)

    def diagnostics(self, uri, timeout=20.0, version=None):
        def wanted(m):
            if m.get('method') != 'textDocument/publishDiagnostics' or m['params']['uri'] != uri:
                return False
            return version is None or m['params'].get('version') == version
        return self.wait_for(wanted, timeout, 'diagnostics of %s' % uri)['params']['diagnostics']

    def latest(self, uri):
        """The diagnostics of the uri last published among the messages
        read so far, the earlier ones dropped; None when there is none."""
        found = None
        for m in list(self.pending):
            if m.get('method') == 'textDocument/publishDiagnostics' and m['params']['uri'] == uri:
                found = m['params']['diagnostics']
                self.pending.remove(m)
        return found

    def drop_pending(self):
        self.pending = []

    # The usual session

    def initialize(self, root, options=None):
        params = {'processId': os.getpid(), 'rootUri': uri_of(root),
                  'workspaceFolders': [{'uri': uri_of(root), 'name': 'test'}], 'capabilities': {}}
        if options is not None:
            params['initializationOptions'] = options
        result = self.response(self.request('initialize', params))
        self.notify('initialized')
        return result

    def open(self, path, text, version=1):
        self.notify('textDocument/didOpen', {'textDocument': {
            'uri': uri_of(path), 'languageId': 'fortran', 'version': version, 'text': text}})

    def change(self, path, text, version):
        self.notify('textDocument/didChange', {'textDocument': {'uri': uri_of(path), 'version': version},
                                               'contentChanges': [{'text': text}]})

    def shutdown(self, timeout=20.0):
        result = self.response(self.request('shutdown'), timeout)
        self.notify('exit')
        status = self.proc.wait(timeout)
        return result, status

    def stderr_text(self):
        return self.proc.stderr.read().decode(errors='replace')


def uri_of(path):
    from urllib.parse import quote
    return 'file://' + quote(os.path.abspath(path))


def server_troubles():
    """What went wrong in the servers of the run, apart from what the tests
    asked: sanitizer reports on their standard error, checks that did not
    complete. Ends every server still running."""
    troubles = []
    for c in Client.started:
        if c.proc.poll() is None:
            c.proc.kill()
            c.proc.wait()
        err = c.proc.stderr.read().decode(errors='replace')
        for mark in ('AddressSanitizer', 'LeakSanitizer', 'runtime error'):
            if mark in err:
                troubles.append('a sanitizer report: ' + err[:2000])
        for text in c.failed_checks:
            troubles.append('a check did not complete: ' + text[:2000])
    return troubles


def write_files(root, files):
    """Writes each (relative name, text) under root, making the folders
    the names hold; returns the full paths in the same order."""
    paths = []
    for name, text in files:
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)
        paths.append(path)
    return paths


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print('FAIL:', what)


def run_tests(tests):
    """Runs each test(binary, root) in a folder of its own, then looks at
    what the servers of the run left behind; exits 1 on any failure. A hang
    or a dead server is a failure of its test."""
    binary = os.path.abspath(sys.argv[1])
    for test in tests:
        with tempfile.TemporaryDirectory() as root:
            before = len(failures)
            try:
                test(binary, root)
            except Exception as e:
                failures.append('%s: %r' % (test.__name__, e))
                print('FAIL: %s: %r' % (test.__name__, e))
            if len(failures) == before:
                print('ok:', test.__name__)
    for trouble in server_troubles():
        failures.append(trouble)
        print('FAIL:', trouble)
    if failures:
        print('%d failures' % len(failures))
        sys.exit(1)
    print('ok')
