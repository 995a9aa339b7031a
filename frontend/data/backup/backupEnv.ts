import type { DirEntry } from '../../host/fs';

/** What the backups need from their surroundings; every path is absolute. */
export interface BackupEnv {
  demo: boolean;
  now(): number;
  /** The absolute path of `name` inside the application data folder. */
  appDataPath(name: string): Promise<string>;
  join(...paths: string[]): Promise<string>;
  exists(path: string): Promise<boolean>;
  /** Creates the folder with every missing parent. */
  mkdirAll(path: string): Promise<void>;
  readDir(path: string): Promise<DirEntry[]>;
  copyFile(from: string, to: string): Promise<void>;
  /** Replaces `to` when it exists. */
  rename(from: string, to: string): Promise<void>;
  remove(path: string): Promise<void>;
  /** The folder picker, which grants the picked folder with everything below it; null when cancelled. */
  pickFolder(title: string): Promise<string | null>;
}
