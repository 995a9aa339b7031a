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

/** The host's native file pickers. */
export interface HostDialog {
  /** The picked path (or paths with `multiple`); null when the user cancels. A picked folder joins the file scope. */
  open(options?: OpenDialogOptions): Promise<string | string[] | null>;
  /** The chosen path, null when the user cancels. */
  save(options?: SaveDialogOptions): Promise<string | null>;
}

export const desktopDialog: HostDialog = {
  open: (options = {}) => invoke('plugin:dialog|open', { ...options }),
  save: (options = {}) => invoke('plugin:dialog|save', { ...options }),
};
