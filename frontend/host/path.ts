import { invoke } from './bridge';
import type { BaseDirectory } from './fs';

/** The host's path service: the known folders and the host's own path arithmetic. */
export interface HostPath {
  /** The absolute path of a known folder, optionally joined with `path`. */
  resolveDirectory(directory: BaseDirectory, path?: string): Promise<string>;
  join(...paths: string[]): Promise<string>;
  dirname(path: string): Promise<string>;
  basename(path: string): Promise<string>;
  /** The extension without its dot; "" when there is none. */
  extname(path: string): Promise<string>;
  normalize(path: string): Promise<string>;
  isAbsolute(path: string): Promise<boolean>;
}

export const desktopPath: HostPath = {
  resolveDirectory: (directory, path) =>
    invoke('plugin:path|resolve_directory', path === undefined ? { directory } : { directory, path }),
  join: (...paths) => invoke('plugin:path|join', { paths }),
  dirname: (path) => invoke('plugin:path|dirname', { path }),
  basename: (path) => invoke('plugin:path|basename', { path }),
  extname: (path) => invoke('plugin:path|extname', { path }),
  normalize: (path) => invoke('plugin:path|normalize', { path }),
  isAbsolute: (path) => invoke('plugin:path|is_absolute', { path }),
};
