import { invoke } from './bridge';
import type { BaseDirectory } from './fs';

/** The absolute path of a known folder, optionally joined with `path`. */
export const resolveDirectory = (directory: BaseDirectory, path?: string) =>
  invoke<string>('plugin:path|resolve_directory', path === undefined ? { directory } : { directory, path });

export const appDataDir = () => resolveDirectory('AppData');
export const appLocalDataDir = () => resolveDirectory('AppLocalData');
export const documentDir = () => resolveDirectory('Document');

export const join = (...paths: string[]) => invoke<string>('plugin:path|join', { paths });
export const dirname = (path: string) => invoke<string>('plugin:path|dirname', { path });
export const basename = (path: string) => invoke<string>('plugin:path|basename', { path });
export const extname = (path: string) => invoke<string>('plugin:path|extname', { path });
export const normalize = (path: string) => invoke<string>('plugin:path|normalize', { path });
export const isAbsolute = (path: string) => invoke<boolean>('plugin:path|is_absolute', { path });
