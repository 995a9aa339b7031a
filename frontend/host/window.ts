import { invoke, listen } from './bridge';

export interface WindowSize {
  width: number;
  height: number;
  maximized: boolean;
}

const done = () => undefined;

export const isMaximized = () => invoke<boolean>('plugin:window|is_maximized');
export const minimize = () => invoke<null>('plugin:window|minimize').then(done);
export const toggleMaximize = () => invoke<null>('plugin:window|toggle_maximize').then(done);
export const internalToggleMaximize = () => invoke<null>('plugin:window|internal_toggle_maximize').then(done);
export const closeWindow = () => invoke<null>('plugin:window|close').then(done);
export const startDragging = () => invoke<null>('plugin:window|start_dragging').then(done);

/** Follows the window's size; resolves with the function that stops listening. */
export const onResized = (handler: (size: WindowSize) => void) => listen<WindowSize>('window:resized', handler);
