import { Text } from '@mantine/core';
import { smallCountdownText } from './countdown';
import { useNow } from './useNow';

const PERIOD_MS = 30_000;

/** "en 2 h 05 min" under an event's time, while the release is at most 36 hours ahead. */
export function NewsCountdown({ time }: { time: number }) {
  const text = smallCountdownText(time - useNow(PERIOD_MS));
  if (text === null) return null;
  return (
    <Text fz={10} c="dimmed" data-testid="news-countdown">
      {text}
    </Text>
  );
}
