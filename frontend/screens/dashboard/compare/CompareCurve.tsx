import '@mantine/charts/styles.css';
import { LineChart } from '@mantine/charts';
import { Box, Card, Group, Text } from '@mantine/core';
import { useMemo, useRef } from 'react';
import { formatMoney } from '../../../data/stats/format';
import { HelpTip } from '../../../widgets/HelpTip';
import { thinRows, tickGap } from '../chartPoints';
import { useWhenInView } from '../useWhenInView';
import { curveRows, type SampleStats } from './sampleStats';

const money = (value: number): string => formatMoney(value);
const HEIGHT = 260;

/**
 * The running P&L of every sample, trade by trade; a long history is drawn through every few trades. Below the
 * figures, it is drawn with a click's frame only when it shows in it.
 */
export function CompareCurve({ stats }: { stats: readonly SampleStats[] }) {
  const cardRef = useRef<HTMLDivElement>(null);
  const drawn = useWhenInView(stats, cardRef);
  const rows = useMemo(() => (drawn ? thinRows(curveRows(drawn)) : []), [drawn]);
  const series = (drawn ?? []).map(({ sample }) => ({ name: sample.id, label: sample.name, color: sample.color }));
  return (
    <Card withBorder radius="md" padding="md" data-testid="compare-curve" ref={cardRef}>
      <Group gap={6} mb="xs">
        <Text fw={600}>Curva de P&L por número de trade</Text>
        <HelpTip text="Cada línea es el P&L acumulado de una muestra, trade a trade. Se alinean por número de trade para comparar periodos de distinta duración." />
      </Group>
      {!drawn ? (
        <Box h={HEIGHT} />
      ) : rows.length === 0 ? (
        <Text size="sm" c="dimmed">
          No hay trades en ninguna muestra.
        </Text>
      ) : (
        <LineChart
          h={HEIGHT}
          data={rows}
          dataKey="n"
          series={series}
          curveType="monotone"
          withDots={false}
          gridAxis="x"
          valueFormatter={money}
          withLegend
          xAxisProps={{ interval: tickGap(rows.length) }}
          yAxisProps={{ width: 80 }}
        />
      )}
    </Card>
  );
}
