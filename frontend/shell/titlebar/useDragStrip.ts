import { useRef, type MouseEvent } from 'react';
import { internalToggleMaximize, startDragging } from '../../host/window';

const ignore = () => undefined;
const PRIMARY = 1;

/**
 * The drag strip's gestures: a press that moves with the button held moves the window, a double press maximises
 * or restores it. The move starts only once the pointer moves, because the host's move grabs the pointer: started
 * on the first press, it would swallow the second press of a double click.
 */
export function useDragStrip() {
  const pressed = useRef(false);
  const moveWhileHeld = (event: MouseEvent) => {
    if (!pressed.current || (event.buttons & PRIMARY) === 0) return;
    pressed.current = false;
    startDragging().catch(ignore);
  };
  return {
    onMouseDown(event: MouseEvent) {
      if (event.button !== 0) return;
      pressed.current = event.detail < 2;
      if (event.detail === 2) internalToggleMaximize().catch(ignore);
    },
    onMouseMove: moveWhileHeld,
    // A quick move can leave the strip before it reports a move inside it.
    onMouseLeave: moveWhileHeld,
    onMouseUp() {
      pressed.current = false;
    },
  };
}
