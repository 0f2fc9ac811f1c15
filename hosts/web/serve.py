#!/usr/bin/env python3
"""Serves the built web page (build/web/site) for a browser: each file with its type, a
compressed copy (FILE.gz, made by the build) where the browser takes gzip, and no caching
beyond a check that the file is unchanged (the page's service worker keeps the files for
offline play).

  serve.py SITE [--port PORT] [--host HOST] [--lan]

By default it serves this machine only (127.0.0.1). --lan serves on every interface and prints
the addresses a phone on the same network opens; --host picks one address. --port 0 takes a
free port. The first line printed is the address to open.
"""
import argparse
import email.utils
import functools
import http.server
import os
import socket
import subprocess
import sys

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], 'application/octet-stream')

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        packed = path + '.gz'
        accepts = self.headers.get('Accept-Encoding', '')
        takes_gzip = any(part.split(';')[0].strip() == 'gzip' for part in accepts.split(','))
        if not takes_gzip or not os.path.isfile(path) or not os.path.isfile(packed):
            return super().send_head()
        modified = int(os.path.getmtime(path))
        since = self.headers.get('If-Modified-Since')
        if since:
            try:
                unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= modified
            except (TypeError, ValueError, IndexError, OverflowError):
                unchanged = False
            if unchanged:  # the offline copy's check costs no second download
                self.send_response(304)
                self.send_header('Vary', 'Accept-Encoding')
                self.end_headers()
                return None
        f = open(packed, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
        self.send_header('Last-Modified', self.date_time_string(modified))
        self.end_headers()
        return f

    def log_message(self, format, *args):
        pass  # quiet: the game's own messages are in the browser's console


def lan_addresses():
    """This machine's IPv4 addresses other than loopback, as the system lists them."""
    found = []
    try:
        out = subprocess.run(['ip', '-o', '-4', 'addr', 'show', 'scope', 'global'], capture_output=True,
                             text=True, check=True).stdout
        for line in out.splitlines():
            fields = line.split()
            if 'inet' in fields:
                found.append(fields[fields.index('inet') + 1].split('/')[0])
    except (OSError, subprocess.CalledProcessError):
        try:
            found = [a for a in socket.gethostbyname_ex(socket.gethostname())[2] if not a.startswith('127.')]
        except OSError:
            pass
    return list(dict.fromkeys(found))


def main():
    parser = argparse.ArgumentParser(description='Serves the built web page.')
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--host', default=None, help='the address to serve on (default 127.0.0.1)')
    parser.add_argument('--lan', action='store_true', help='serve on every interface, for a phone on this network')
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, 'index.html')):
        sys.exit(f'serve.py: no built page in {args.site}')
    host = args.host or ('0.0.0.0' if args.lan else '127.0.0.1')
    handler = functools.partial(SiteHandler, directory=args.site)
    server = http.server.ThreadingHTTPServer((host, args.port), handler)
    port = server.server_address[1]
    if host == '0.0.0.0':
        print(f'Minigame Party is served at http://127.0.0.1:{port}/ on this machine', flush=True)
        addresses = lan_addresses()
        for address in addresses:
            print(f'  on a phone on the same network: http://{address}:{port}/', flush=True)
        if not addresses:
            print('  (no network address found besides this machine\'s own)', flush=True)
    else:
        print(f'Minigame Party is served at http://{host}:{port}/', flush=True)
    print('Ctrl-C stops the server.', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
