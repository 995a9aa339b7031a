// The side drawer the trades page opens on a clicked trade; open exactly while it is given one.
import { Badge, Drawer, Group, Text, Title } from '@mantine/core';
import type { Trade } from '../../data/deepcharts/types';
import { useTavlo } from '../../data/tavlo/tavloContext';
import { TradeShareButton } from '../share/TradeShareButton';
import { TITLE_BAR_HEIGHT } from '../../widgets/titleBarHeight';
import { TradeDetail } from './TradeDetail';

export interface TradeDrawerProps {
  trade: Trade | null;
  onClose: () => void;
}

function DrawerTitle({ trade }: { trade: Trade }) {
  const { accountLabel } = useTavlo();
  return (
    <Group gap="sm">
      <Title order={3}>{trade.root}</Title>
      <Badge variant="light" tt="none" color={trade.side === 'long' ? 'teal' : 'red'}>
        {trade.side === 'long' ? 'Long' : 'Short'}
      </Badge>
      {trade.status === 'open' && (
        <Badge variant="dot" color="teal">
          Abierto
        </Badge>
      )}
      <Text size="sm" c="dimmed">
        {accountLabel(trade.account)} · {trade.day}
      </Text>
    </Group>
  );
}

export function TradeDrawer({ trade, onClose }: TradeDrawerProps) {
  return (
    <Drawer
      opened={trade != null}
      onClose={onClose}
      position="right"
      size="62%"
      padding="xl"
      title={trade && <DrawerTitle trade={trade} />}
      // Below the window's title bar, so neither its strip nor the demo mark lies over the drawer's title.
      styles={{ inner: { top: TITLE_BAR_HEIGHT } }}
      // The page never scrolls as a whole (its panes do), so there is no window scroll bar to hide. Hiding it would
      // set a variable on the body that every element inherits, restyling the whole page on each open and close;
      // scrolling behind the drawer stays blocked either way.
      removeScrollProps={{ removeScrollBar: false }}
      // It is in the page with the click and slides in by the rules in tavlo.css. No exit transition either: after one,
      // the kit's next opening would wait for an effect to mount the drawer, a frame late when a frame comes first.
      transitionProps={{ duration: 0 }}
      classNames={{ content: 'drawer-slide-in', overlay: 'drawer-fade-in' }}
    >
      {trade && <TradeDetail trade={trade} actions={<TradeShareButton trade={trade} />} />}
    </Drawer>
  );
}
