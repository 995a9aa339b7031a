// The host's path arithmetic in Node, worded as the host words it (POSIX paths; a trailing slash dropped).
import type { BaseDirectory } from '../host/fs';
import type { HostPath } from '../host/path';
import { posix } from 'node:path';

const withoutTrailingSlash = (path: string) => (path.length > 1 ? path.replace(/\/+$/, '') || '/' : path);

const normalize = (path: string) => (path === '' ? '.' : withoutTrailingSlash(posix.normalize(path)));

// An absolute part starts over, as the host's path joining does.
const joined = (paths: string[]) =>
  paths.reduce((whole, part) => (part.startsWith('/') || whole === '' ? part : `${whole}/${part}`), '');

function dirname(path: string): string {
  const trimmed = withoutTrailingSlash(path);
  if (trimmed === '' || trimmed === '/') throw `path has no parent: ${path}`;
  const slash = trimmed.lastIndexOf('/');
  return slash < 0 ? '' : slash === 0 ? '/' : trimmed.slice(0, slash);
}

function basename(path: string): string {
  const name = withoutTrailingSlash(path).split('/').pop() ?? '';
  if (name === '' || name === '..') throw `path has no file name: ${path}`;
  return name;
}

function extname(path: string): string {
  const name = path.endsWith('/') ? '' : (path.split('/').pop() ?? '');
  const dot = name.lastIndexOf('.');
  return name === '..' || dot <= 0 ? '' : name.slice(dot + 1);
}

/** Path arithmetic as the host does it; the known folders are `folders`. */
export function nodePath(folders: Record<BaseDirectory, string>): HostPath {
  return {
    async resolveDirectory(directory, path) {
      const base = Object.hasOwn(folders, directory) ? folders[directory] : undefined;
      if (base === undefined) throw `unknown base directory: ${directory}`;
      return path ? posix.normalize(joined([base, path])) : base;
    },
    join: async (...paths) => normalize(joined(paths)),
    dirname: async (path) => dirname(path),
    basename: async (path) => basename(path),
    extname: async (path) => extname(path),
    normalize: async (path) => normalize(path),
    isAbsolute: async (path) => path.startsWith('/'),
  };
}
