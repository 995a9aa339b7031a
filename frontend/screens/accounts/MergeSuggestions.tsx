import { Alert, Button, Group, Text } from '@mantine/core';
import { IconArrowMerge, IconQuestionMark } from '@tabler/icons-react';
import type { MergeSuggestion } from './suggestMerges';

interface Props {
  suggestions: MergeSuggestion[];
  accountLabel: (key: string) => string;
  onMerge: (suggestion: MergeSuggestion) => void;
  onDismiss: (suggestion: MergeSuggestion) => void;
}

export function MergeSuggestions({ suggestions, accountLabel, onMerge, onDismiss }: Props) {
  return suggestions.map((suggestion) => {
    const into = accountLabel(suggestion.into);
    return (
      <Alert
        key={`${suggestion.from}>${suggestion.into}`}
        color="yellow"
        title="¿Es la misma cuenta?"
        icon={<IconQuestionMark />}
      >
        <Text size="sm">
          <b>{accountLabel(suggestion.from)}</b> tiene el mismo número de cuenta que <b>{into}</b>, pero llega por otra
          conexión de DeepCharts (pasa al renombrar o volver a crear la conexión). Si es la misma, únelas para ver un
          solo resultado.
        </Text>
        <Group gap="sm" mt="sm">
          <Button size="xs" leftSection={<IconArrowMerge size={14} />} onClick={() => onMerge(suggestion)}>
            {`Unir con ${into}`}
          </Button>
          <Button size="xs" color="gray" variant="light" onClick={() => onDismiss(suggestion)}>
            No, son distintas
          </Button>
        </Group>
      </Alert>
    );
  });
}
