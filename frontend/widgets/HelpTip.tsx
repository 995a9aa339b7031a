import { Tooltip } from '@mantine/core';
import { IconHelpCircle } from '@tabler/icons-react';

/** A question mark that explains what stands beside it. */
export function HelpTip({ text, size = 14 }: { text: string; size?: number }) {
  return (
    <Tooltip label={text} w={280} multiline withArrow openDelay={100}>
      <IconHelpCircle
        size={size}
        aria-label={text}
        color="var(--mantine-color-dimmed)"
        style={{ cursor: 'help', flexShrink: 0 }}
      />
    </Tooltip>
  );
}
