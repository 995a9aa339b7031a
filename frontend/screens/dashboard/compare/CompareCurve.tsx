import '@mantine/charts/styles.css';
import { LineChart } from '@mantine/charts';
import { Card, Group, Text } from '@mantine/core';
import { useMemo } from 'react';
import { formatMoney } from '../../../data/stats/format';
import { HelpTip } from '../../../widgets/HelpTip';
import { thinRows, tickGap } from '../chartPoints';
import { curveRows, type SampleStats } from './sampleStats';

const money = (value: number): string => formatMoney(value);

/** The running P&L of every sample, trade by trade; a long history is drawn through every few trades. */
export function CompareCurve({ stats }: { stats: readonly SampleStats[] }) {
  const rows = useMemo(() => thinRows(curveRows(stats)), [stats]);
  const series = stats.map(({ sample }) => ({ name: sample.id, label: sample.name, color: sample.color }));
  return (
    <Card withBorder radius="md" padding="md" data-testid="compare-curve">
      <Group gap={6} mb="xs">
        <Text fw={600}>Curva de P&L por número de trade</Text>
        <HelpTip text="Cada línea es el P&L acumulado de una muestra, trade a trade. Se alinean por número de trade para comparar periodos de distinta duración." />
      </Group>
      {rows.length === 0 ? (
        <Text size="sm" c="dimmed">
          No hay trades en ninguna muestra.
        </Text>
      ) : (
        <LineChart
          h={260}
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
