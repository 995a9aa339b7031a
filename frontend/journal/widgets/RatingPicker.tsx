import { getThemeColor, Group, Text, Tooltip, UnstyledButton, useMantineTheme } from '@mantine/core';
import { ratingColors } from '../ratingColors';
import { ratingAfterClick, ratingGrades, ratingLabels, type Rating } from './rating';

export interface RatingPickerProps {
  value: number | null;
  onChange: (rating: Rating | null) => void;
}

/** The execution grade of a trade: five coloured buttons and the chosen grade's name. */
export function RatingPicker({ value, onChange }: RatingPickerProps) {
  const theme = useMantineTheme();
  const chosen = ratingGrades.find((grade) => grade === value);
  return (
    <Group gap={6} align="center">
      {ratingGrades.map((grade) => {
        const color = getThemeColor(ratingColors[grade], theme);
        const active = grade === chosen;
        return (
          <Tooltip key={grade} label={ratingLabels[grade]}>
            <UnstyledButton
              aria-label={ratingLabels[grade]}
              aria-pressed={active}
              onClick={() => onChange(ratingAfterClick(value, grade))}
              style={{
                padding: '4px 12px',
                borderRadius: 8,
                border: `1px solid ${color}`,
                background: active ? color : 'transparent',
                color: active ? 'var(--mantine-color-dark-9)' : color,
                fontSize: 14,
                fontWeight: 600,
              }}
            >
              {grade}
            </UnstyledButton>
          </Tooltip>
        );
      })}
      {chosen && (
        <Text size="sm" c="dimmed">
          {ratingLabels[chosen]}
        </Text>
      )}
    </Group>
  );
}
