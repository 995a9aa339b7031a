import { IconMinus, IconSquare, IconSquares, IconX } from '@tabler/icons-react';
import { useEffect, useState } from 'react';
import { closeWindow, isMaximized, minimize, onResized, toggleMaximize } from '../../host/window';
import { TITLE_BAR_HEIGHT } from '../../widgets/titleBarHeight';
import { BUTTON_WIDTH, TitleBarButton } from './TitleBarButton';
import { useDragStrip } from './useDragStrip';

const BUTTONS_WIDTH = 3 * BUTTON_WIDTH;

// A failed window call leaves the bar as it was.
const ignore = () => undefined;

/** Follows whether the window is maximised, whatever maximised it (the buttons, the strip or the system). */
function useMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    let active = true;
    const ask = () =>
      isMaximized().then((value) => {
        if (active) setMaximized(value);
      }, ignore);
    ask();
    const stop = onResized(ask);
    stop.catch(ignore);
    return () => {
      active = false;
      stop.then((unlisten) => unlisten(), ignore).catch(ignore);
    };
  }, []);
  return maximized;
}

/** The frameless window's own title bar: a drag strip and the minimise, maximise/restore and close buttons. */
export function TitleBar() {
  const maximized = useMaximized();
  const strip = useDragStrip();
  return (
    <>
      <div
        data-testid="titlebar-drag"
        {...strip}
        style={{ position: 'fixed', top: 0, left: 0, right: BUTTONS_WIDTH, height: TITLE_BAR_HEIGHT, zIndex: 300 }}
      />
      <div style={{ position: 'fixed', top: 0, right: 0, display: 'flex', zIndex: 301 }}>
        <TitleBarButton label="Minimizar" onClick={() => minimize().catch(ignore)} icon={<IconMinus size={14} />} />
        <TitleBarButton
          label={maximized ? 'Restaurar' : 'Maximizar'}
          onClick={() => toggleMaximize().catch(ignore)}
          icon={maximized ? <IconSquares size={13} style={{ transform: 'scaleX(-1)' }} /> : <IconSquare size={12} />}
        />
        <TitleBarButton label="Cerrar" danger onClick={() => closeWindow().catch(ignore)} icon={<IconX size={15} />} />
      </div>
    </>
  );
}
