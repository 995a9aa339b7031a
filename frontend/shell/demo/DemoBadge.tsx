import { Badge } from '@mantine/core';
import { isDemo } from '../../data/db/db';
import { openDemoDialog } from './openDemoDialog';

/** The "DEMO" mark over the top of the window, above the title bar; a click opens the demo dialog. */
export function DemoBadge() {
  if (!isDemo) return null;
  return (
    <Badge
      component="button"
      type="button"
      onClick={openDemoDialog}
      color="gold"
      variant="filled"
      size="lg"
      radius="sm"
      data-testid="demo-badge"
      style={{
        position: 'fixed',
        top: 10,
        left: '50%',
        transform: 'translateX(-50%)',
        zIndex: 401,
        cursor: 'pointer',
        color: '#111',
        letterSpacing: 4,
        border: 'none',
      }}
    >
      DEMO
    </Badge>
  );
}
