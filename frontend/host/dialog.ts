import { invoke } from './bridge';

export interface DialogFilter {
  name: string;
  extensions: string[];
}

export interface OpenDialogOptions {
  title?: string;
  defaultPath?: string;
  directory?: boolean;
  multiple?: boolean;
  filters?: DialogFilter[];
}

export interface SaveDialogOptions {
  title?: string;
  defaultPath?: string;
  filters?: DialogFilter[];
}

/** The picked path (or paths with `multiple`); null when the user cancels. A picked folder joins the file scope. */
export const open = (options: OpenDialogOptions = {}) =>
  invoke<string | string[] | null>('plugin:dialog|open', { ...options });

/** The chosen path, null when the user cancels. */
export const save = (options: SaveDialogOptions = {}) => invoke<string | null>('plugin:dialog|save', { ...options });
