import { Button, Card, Stack, Text } from '@mantine/core';
import { navigate } from '../../navigation/navigation';

/** What the status tab shows while no visible account has rules. */
export function NoRulesCard() {
  return (
    <Card withBorder padding="lg">
      <Stack gap="sm" align="flex-start">
        <Text fw={600}>Aún no has puesto reglas a ninguna cuenta</Text>
        <Text size="sm" c="dimmed">
          En Cuentas, pulsa "Añadir reglas" en una cuenta de evaluación o fondeada (drawdown, trailing, objetivo, límite
          diario, contratos, inactividad) y aquí verás cómo vas.
        </Text>
        <Button variant="light" onClick={() => navigate('accounts')}>
          Ir a Cuentas
        </Button>
      </Stack>
    </Card>
  );
}
