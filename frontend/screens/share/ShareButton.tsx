import { Button } from '@mantine/core';
import { IconShare } from '@tabler/icons-react';

/** The small light "Compartir" button every shareable screen shows. */
export function ShareButton({
  label = 'Compartir',
  disabled,
  onClick,
}: {
  label?: string;
  disabled?: boolean;
  onClick: () => void;
}) {
  return (
    <Button size="xs" variant="light" leftSection={<IconShare size={14} />} disabled={disabled} onClick={onClick}>
      {label}
    </Button>
  );
}
