// The place at the right end of the dashboard's tab row that the shown tab fills (the summary puts its share button
// there), so the button stands in the tab row and exists only while its tab is shown.
import { Group } from '@mantine/core';
import { useCallback, useSyncExternalStore, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { createListeners } from '../../data/store/listeners';

let toolbarTarget: HTMLElement | null = null;
const listeners = createListeners();

function setTarget(element: HTMLElement | null): void {
  toolbarTarget = element;
  listeners.notify();
}

export function ToolbarSlot() {
  const register = useCallback((element: HTMLDivElement | null) => setTarget(element), []);
  return <Group ref={register} gap="xs" justify="flex-end" wrap="nowrap" ml="auto" pb={4} />;
}

export function ToolbarPortal({ children }: { children: ReactNode }) {
  const target = useSyncExternalStore(listeners.subscribe, () => toolbarTarget);
  return target ? createPortal(children, target) : null;
}
