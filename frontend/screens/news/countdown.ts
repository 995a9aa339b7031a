import { pad2 } from '../../data/format/pad2';

/** "1 d 3 h", "2 h 05 min" or "14:59"; a past time reads "00:00". */
export function formatCountdown(ms: number): string {
  const s = Math.max(0, Math.floor(ms / 1000));
  const h = Math.floor(s / 3600);
  const m = Math.floor((s % 3600) / 60);
  if (h >= 24) return `${Math.floor(h / 24)} d ${h % 24} h`;
  if (h >= 1) return `${h} h ${pad2(m)} min`;
  return `${pad2(m)}:${pad2(s % 60)}`;
}

const SMALL_COUNTDOWN_LIMIT_MS = 129_600_000;

/** The countdown under an event's time: only for releases still ahead and at most 36 hours away. */
export function smallCountdownText(leftMs: number): string | null {
  if (leftMs <= 0 || leftMs > SMALL_COUNTDOWN_LIMIT_MS) return null;
  return `en ${formatCountdown(leftMs)}`;
}
